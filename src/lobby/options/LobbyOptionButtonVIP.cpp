/*
 * Dresses the tiles of VIP machines with a level icon, lock and tint, and in two variants with
 * toppers or with a frame and badges. The option's type steers it: setup settles the placeholders
 * itself and sends real machines to refresh, which can run again when a machine opens. Both
 * variants run the shared setup first and then lay their own look over it. The tint kept in
 * imageTint links the parts: tintArt stores it, and the framed variant reads it when it gives an
 * opened machine its art back.
 */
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
#include "platform/widgets/Sprite.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonVIP, LobbyOptionButtonActive);
REGISTER_COMPONENT(LobbyOptionButtonVIPJXT, LobbyOptionButtonVIP);
REGISTER_COMPONENT(LobbyOptionButtonVIPMVL, LobbyOptionButtonVIP);

namespace {

constexpr const char* MEMBERS_KEY = "{0}_members";

// Without a level the result is empty, which blanks the label it is written to.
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
    // The option's type is read from here on, so a tile without an option ends with the base setup
    // alone.
    if (!option)
        return;
    // A placeholder shows neither a level nor a way to play; a tile that showed one last must show them again.
    const bool isPlaceholder = option->type == LobbyOption::Type::VIP_COMING_SOON;
    SafeSet::componentSceneObjectActive(vipIcon, !isPlaceholder);
    enableSlotMachineBaseMesh(!isPlaceholder);
    switch (option->type) {
    // This placeholder takes its level from VIPLevel::earlyAccessMinLevel, not from a game.
    case LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON:
        setSelectable(false);
        SafeSet::vipIconLevel(vipIcon, VIPLevel::earlyAccessMinLevel);
        SafeSet::labelText(vipSdfText, membersText(VIPLevel::earlyAccessMinLevel));
        break;
    case LobbyOption::Type::VIP_COMING_SOON:
        setSelectable(false);
        // A reused tile may still show the padlock of a locked machine.
        SafeSet::sceneObjectActive(lockedIcon, false);
        break;
    case LobbyOption::Type::GAME:
        // The call is virtual, so on a LobbyOptionButtonVIPMVL it runs that class's refresh before
        // that class's own setup steps.
        refresh();
        break;
    default:
        break;
    }
}

void LobbyOptionButtonVIP::refresh()
{
    LobbyOptionButtonActive::refresh();
    // Placeholders keep the look that setup gave them.
    if (!option || option->type != LobbyOption::Type::GAME)
        return;
    const Shared<LobbyGame> shown = game();
    if (shown)
        SafeSet::vipIconLevel(vipIcon, shown->vipLevel);
    // An option of type GAME that has no game also counts as open.
    if (!isLockedGame()) {
        SafeSet::sceneObjectActive(lockedIcon, false);
        // Undoes the false that a locked machine or a placeholder left on this tile.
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

// False without a game, so callers that go on to read the game must still test it.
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
    // A tile may have an image renderer, a screen or both; null entries are skipped.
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
    // A coming-soon option counts as early access by its type alone, with or without a game.
    const bool isEarlyAccess = (option && option->type == LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON)
        || (shown && shown->isEarlyAccessGame());
    // Each topper is set outright, on or off, so a reused tile sheds those of its last machine.
    SafeSet::sceneObjectActive(earlyAccessTopper, isEarlyAccess);
    SafeSet::sceneObjectActive(deluxeTopper, shown && shown->isDeluxe);
    SafeSet::sceneObjectActive(progressiveTopper, false);
    // Early access wins over double free spins, whereas the deluxe topper can stand beside either.
    SafeSet::sceneObjectActive(doubleFreeSpinsTopper, shown && shown->isDoubleFreeSpins && !shown->isEarlyAccessGame());
}

void LobbyOptionButtonVIPMVL::describe(Description<LobbyOptionButtonVIPMVL>& type)
{
    type.field("frame", &LobbyOptionButtonVIPMVL::frame)
        .field("vipEarlyAccess", &LobbyOptionButtonVIPMVL::vipEarlyAccess)
        .field("vipComingSoon", &LobbyOptionButtonVIPMVL::vipComingSoon)
        .field("vipDoubleFreeSpins", &LobbyOptionButtonVIPMVL::vipDoubleFreeSpins);
}

void LobbyOptionButtonVIPMVL::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    // The substitute must be in place before the shared setup, which would stop early on a null
    // option, and before the switch below, which reads the type unchecked.
    if (!newOption) {
        logError("LobbyOptionButtonVIPMVL.setup: no option, showing a coming-soon tile.");
        newOption = makeShared<LobbyOption>();
        newOption->type = LobbyOption::Type::VIP_COMING_SOON;
    }
    LobbyOptionButtonVIP::setup(newOption, newPage, width, height);
    // A reused tile starts from the plain look.
    SafeSet::sceneObjectActive(image, true);
    // The vipComingSoon object is not reset here, because each type handled below sets it; a new
    // type would have to do the same.
    SafeSet::sceneObjectActive(vipEarlyAccess, false);
    SafeSet::sceneObjectActive(vipDoubleFreeSpins, false);
    if (frame)
        frame->setColor(Color::white());

    const Shared<LobbyGame> shown = game();
    switch (option->type) {
    case LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON:
        SafeSet::sceneObjectActive(image, false);
        SafeSet::sceneObjectActive(vipComingSoon, true);
        SafeSet::sceneObjectActive(vipEarlyAccess, true);
        if (frame)
            frame->setColor(Color::grey());
        break;
    case LobbyOption::Type::VIP_COMING_SOON:
        SafeSet::sceneObjectActive(vipComingSoon, true);
        break;
    case LobbyOption::Type::GAME:
        SafeSet::sceneObjectActive(vipComingSoon, false);
        // Must follow the reset to white above, or a locked machine would lose its grey frame.
        showLockedLook(isLockedGame());
        SafeSet::sceneObjectActive(vipEarlyAccess, shown && shown->isEarlyAccessGame());
        // Membership in the shared doubleFreeSpinGames list decides here, where
        // LobbyOptionButtonVIPJXT reads the game's isDoubleFreeSpins flag.
        SafeSet::sceneObjectActive(
            vipDoubleFreeSpins, shown && LobbyGame::doubleFreeSpinGames.contains(shown) && !shown->isEarlyAccessGame());
        break;
    default:
        break;
    }
}

void LobbyOptionButtonVIPMVL::refresh()
{
    // Goes first because it sets imageTint back to white for an open machine, and
    // showLockedLook(false) then applies that tint.
    LobbyOptionButtonVIP::refresh();
    // A machine opened in place takes back its frame and its art.
    if (option && option->type == LobbyOption::Type::GAME && !isLockedGame())
        showLockedLook(false);
}

// Frame and image are handled apart, so a tile without an image renderer still gets its frame
// colour.
void LobbyOptionButtonVIPMVL::showLockedLook(bool isLocked)
{
    if (frame)
        frame->setColor(isLocked ? Color::grey() : Color::white());
    if (!imageRenderer)
        return;
    if (isLocked) {
        // A fresh material takes the black and is given no picture, so the locked machine shows as
        // a silhouette without its art.
        imageRenderer->setMaterial(makeShared<Material>(optionShader()));
        imageRenderer->material()->setColor(Color::black());
    } else if (const Shared<Material> material = imageRenderer->material()) {
        // The material may be the one made for the locked look, so both tint and picture are put
        // back; a picture not loaded yet is left out.
        material->setColor(imageTint);
        if (screenTexture)
            material->setMainTexture(screenTexture);
    }
}

} // namespace casino
