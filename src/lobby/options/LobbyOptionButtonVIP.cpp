#include "lobby/options/LobbyOptionButtonVIP.h"

#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonVIP, LobbyOptionButtonActive);
REGISTER_COMPONENT(LobbyOptionButtonVIPJXT, LobbyOptionButtonVIP);

namespace {

constexpr const char* MEMBERS_KEY = "{0}_members";

std::string membersText(const Shared<VIPLevel>& level)
{
    return level ? Localize::textUpper(MEMBERS_KEY, level->name) : "";
}

} // namespace

void LobbyOptionButtonVIP::describe(Description<LobbyOptionButtonVIP>& type)
{
    type.field("vipIcon", &LobbyOptionButtonVIP::vipIcon)
        .field("lockedIcon", &LobbyOptionButtonVIP::lockedIcon)
        .field("vipSdfText", &LobbyOptionButtonVIP::vipSdfText);
}

void LobbyOptionButtonVIP::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    if (!option)
        return;
    // A placeholder shows neither a level nor a way to play; a tile that showed one last must show them again.
    const bool isPlaceholder = option->type == LobbyOption::Type::VIP_COMING_SOON;
    SafeSet::componentSceneObjectActive(vipIcon, !isPlaceholder);
    enableSlotMachineBaseMesh(!isPlaceholder);
    switch (option->type) {
    case LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON:
        setSelectable(false);
        SafeSet::vipIconLevel(vipIcon, VIPLevel::earlyAccessMinLevel);
        SafeSet::labelText(vipSdfText, membersText(VIPLevel::earlyAccessMinLevel));
        break;
    case LobbyOption::Type::VIP_COMING_SOON:
        setSelectable(false);
        SafeSet::sceneObjectActive(lockedIcon, false);
        break;
    case LobbyOption::Type::GAME:
        refresh();
        break;
    default:
        break;
    }
}

void LobbyOptionButtonVIP::refresh()
{
    LobbyOptionButtonActive::refresh();
    if (!option || option->type != LobbyOption::Type::GAME)
        return;
    const Shared<LobbyGame> shown = game();
    if (shown)
        SafeSet::vipIconLevel(vipIcon, shown->vipLevel);
    if (!isLockedGame()) {
        SafeSet::sceneObjectActive(lockedIcon, false);
        setSelectable(true);
        // A machine opened while the room is shown must lose the locked tint too.
        tintArt(Color::white());
        return;
    }
    SafeSet::sceneObjectActive(lockedIcon, true);
    if (shown && shown->vipLevel)
        SafeSet::labelText(vipSdfText, membersText(shown->vipLevel));
    setSelectable(false);
    tintArt(disabledImageColor());
}

bool LobbyOptionButtonVIP::isLockedGame() const
{
    const Shared<LobbyGame> shown = game();
    return shown && !shown->isUnlocked;
}

void LobbyOptionButtonVIP::tintArt(Color tint)
{
    imageTint = tint;
    // The tint reaches art that is shown already; art still loading takes it when it arrives.
    if (!screenTexture)
        return;
    for (const Shared<Material>& material : {imageRenderer ? imageRenderer->material() : nullptr, screenMaterial()}) {
        if (material)
            material->setColor(tint);
    }
}

void LobbyOptionButtonVIPJXT::describe(Description<LobbyOptionButtonVIPJXT>& type)
{
    type.field("earlyAccessTopper", &LobbyOptionButtonVIPJXT::earlyAccessTopper)
        .field("progressiveTopper", &LobbyOptionButtonVIPJXT::progressiveTopper)
        .field("deluxeTopper", &LobbyOptionButtonVIPJXT::deluxeTopper)
        .field("doubleFreeSpinsTopper", &LobbyOptionButtonVIPJXT::doubleFreeSpinsTopper);
}

void LobbyOptionButtonVIPJXT::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonVIP::setup(newOption, newPage, width, height);
    const Shared<LobbyGame> shown = game();
    const bool isEarlyAccess = (option && option->type == LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON)
        || (shown && shown->isEarlyAccessGame());
    SafeSet::sceneObjectActive(earlyAccessTopper, isEarlyAccess);
    SafeSet::sceneObjectActive(deluxeTopper, shown && shown->isDeluxe);
    SafeSet::sceneObjectActive(progressiveTopper, false);
    SafeSet::sceneObjectActive(doubleFreeSpinsTopper, shown && shown->isDoubleFreeSpins && !shown->isEarlyAccessGame());
}

} // namespace casino
