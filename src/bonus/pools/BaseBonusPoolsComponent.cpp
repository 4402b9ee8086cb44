/*
 * Runs a bonus in which the player chooses one of three objects and then sees what the other two
 * held. playBonus sets up the state, shows the object and waits on isBonusFinished; buttonClicked
 * starts revealAll, which reveals the choice, then both leftovers, and sets that flag.
 * indicesRemaining and reveals are shared by the reveals, and takeObject removes from them so that
 * no object is shown twice. The remaining methods are helpers for working out an item's content
 * and showing it.
 */
#include "bonus/pools/BaseBonusPoolsComponent.h"

#include "bonus/pools/BonusPoolItem.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(BaseBonusPoolsComponent, RuxoCoroutineBehaviour);

namespace {

// Holds the voice back so that it follows the reveal sound instead of starting with it.
constexpr float PICKED_VOICE_DELAY = 1;

} // namespace

void BaseBonusPoolsComponent::describe(Description<BaseBonusPoolsComponent>& type)
{
    type.method("buttonClicked", &BaseBonusPoolsComponent::buttonClicked)
        .field("buttonObjects", &BaseBonusPoolsComponent::buttonObjects)
        .field("REVEAL_BUTTON_SOUND", &BaseBonusPoolsComponent::REVEAL_BUTTON_SOUND)
        .field("REVEAL_LEFTOVER_BUTTON_SOUND", &BaseBonusPoolsComponent::REVEAL_LEFTOVER_BUTTON_SOUND)
        .field("PICK_POST_WAIT", &BaseBonusPoolsComponent::PICK_POST_WAIT);
}

void BaseBonusPoolsComponent::init(
    Shared<BonusPoolItem> pickData, List<Shared<BonusPoolItem>> revealsData, std::string fromSymbolData)
{
    pick = std::move(pickData);
    reveals = std::move(revealsData);
    // The parts of a tall symbol stand for the symbol itself.
    fromSymbol = fromSymbolData == "M1-4A" || fromSymbolData == "M1-2A" ? "M1" : std::move(fromSymbolData);
    // Runs after the pick, the reveals and the symbol are stored, so it can read them. The flags
    // and indices below are set later and overwrite anything it does to them.
    derivedInit();
    resetBonusButtonElements();
    _didChoose = false;
    isBonusFinished = false;
    // One index for each of the three objects, matching their places in buttonObjects.
    indicesRemaining = {0, 1, 2};
}

Routine BaseBonusPoolsComponent::playBonus(
    Shared<BonusPoolItem> pickData, List<Shared<BonusPoolItem>> revealsData, std::string fromSymbolData)
{
    init(std::move(pickData), std::move(revealsData), std::move(fromSymbolData));
    sceneObject()->setActive(true);
    playBonusStartSounds();
    // Only the end of revealAll sets the flag in this class, so the bonus stays open until a
    // button is clicked.
    while (!isBonusFinished)
        co_yield nextFrame;
    doBeforeBonusIsOver();
    sceneObject()->setActive(false);
}

void BaseBonusPoolsComponent::buttonClicked(Ref<SceneObject> clicked)
{
    if (_didChoose)
        return;
    // Set before the reveal starts, so further clicks are ignored and the pick-me animation stops.
    _didChoose = true;
    const auto found = std::ranges::find(buttonObjects, clicked);
    // An object that isn't in the list gives -1. The reveal still runs, so the bonus can finish,
    // but takeObject refuses that index.
    userChoice = found == buttonObjects.end() ? -1 : static_cast<int>(found - buttonObjects.begin());
    StartCoroutine(revealAll());
}

void BaseBonusPoolsComponent::startPickMe(float minTime, float maxTime)
{
    // A second call replaces the earlier controller and its timing.
    pickMeController.emplace(minTime, maxTime, Delegate<Routine()>(this, &BaseBonusPoolsComponent::pickMeRun));
}

void BaseBonusPoolsComponent::update()
{
    if (pickMeController && !_didChoose)
        pickMeController->update();
}

Routine BaseBonusPoolsComponent::revealAll()
{
    if (!REVEAL_BUTTON_SOUND.empty())
        Audio::play(REVEAL_BUTTON_SOUND);
    // Awaited in full, so the chosen index has left indicesRemaining before the leftovers are
    // worked out. Choosing 1 leaves 0 and 2.
    co_yield StartCoroutine(revealButtonObject(userChoice, pick, true));
    if (PICK_POST_WAIT != 0)
        co_yield RuxoWaitForSeconds(PICK_POST_WAIT);
    if (!REVEAL_LEFTOVER_BUTTON_SOUND.empty())
        Audio::play(REVEAL_LEFTOVER_BUTTON_SOUND);

    // Each reveal takes its object and its item in its first step, so the second takes the next of each.
    const auto revealNext = [this] {
        // When objects or reveals run out, -1 or a null item is passed on, and the reveal has to
        // cope with either.
        const int index = indicesRemaining.empty() ? -1 : indicesRemaining.front();
        return StartCoroutine(revealButtonObject(index, reveals.empty() ? nullptr : reveals.front(), false));
    };
    // Both are started before either is awaited, so the two leftovers are revealed side by side
    // and the bonus ends when the slower one is done.
    const Shared<RuxoCoroutine> first = revealNext();
    const Shared<RuxoCoroutine> second = revealNext();
    co_yield first;
    co_yield second;
    isBonusFinished = true;
}

Routine BaseBonusPoolsComponent::revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected)
{
    // Takes no object and ends at once. An override should call takeObject before its first wait,
    // or the second leftover reveal would be given the same index and item as the first.
    co_return;
}

bool BaseBonusPoolsComponent::takeObject(int index, const Shared<BonusPoolItem>& poolItem)
{
    // False for -1 and for an object already taken; the caller then has nothing to reveal.
    if (!indicesRemaining.contains(index))
        return false;
    indicesRemaining.remove(index);
    // The player's own item is kept apart from the leftovers, so only other items are removed from
    // the list.
    if (poolItem != pick)
        reveals.remove(poolItem);
    return true;
}

BaseBonusPoolsComponent::Content BaseBonusPoolsComponent::contentOf(const Shared<BonusPoolItem>& poolItem) const
{
    // The spin may name an item that the pool lacks, or give fewer reveals than there are objects left.
    if (!poolItem) {
        logError("The bonus pool has no item to show on this object.");
        return Content::Nothing;
    }
    // Reevaluations are checked first, so an item that has them and a multiplier of 3 counts as
    // Wild. A multiplier of 1 changes nothing and counts as no content.
    if (poolItem->reevaluations)
        return Content::Wild;
    if (poolItem->multiplier > 1)
        return Content::Multiplier;
    logWarning("poolItem doesn't have anything useful.");
    return Content::Nothing;
}

void BaseBonusPoolsComponent::showMultiplierBadge(
    const Ref<SceneObject>& figure, const Ref<Sprite>& badge, const std::string& spriteFormat, int multiplier)
{
    setShown(figure, true);
    setShown(badge, true);
    if (badge) {
        // The multiplier fills {0} in the format: "x{0}" with 3 names the sprite "x3". The name is
        // set before the resize so that the size fits the new sprite.
        badge->setSpriteName(formatText(spriteFormat, multiplier));
        badge->makePixelPerfect();
    }
}

void BaseBonusPoolsComponent::tint(const Ref<SceneObject>& object, Color color)
{
    if (!object)
        return;
    // Both calls are made because the object may hold interface widgets, ordinary scene renderers
    // or a mix.
    CommonSceneObject::colorUISceneObject(object, color);
    CommonSceneObject::colorSceneObject(object, color);
}

void BaseBonusPoolsComponent::showSourcePicture(const Ref<TextureWidget>& symbol, const std::string& missingError) const
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Shared<SymbolInfo> info = game ? game->findSymbolInfo(fromSymbol) : nullptr;
    const Shared<Texture> picture = info ? info->getTexture() : nullptr;
    // One test covers a missing game, an unknown symbol and a symbol without a texture. The widget
    // then keeps the picture it had.
    if (!picture) {
        logError(missingError + fromSymbol);
        return;
    }
    if (symbol)
        WidgetExt::applyUITexture(symbol, picture);
}

void BaseBonusPoolsComponent::playPickedSounds(
    const std::string& revealSound, Content content, const std::string& wildVoice, const std::string& multiplierVoice)
{
    Audio::play("kill_fanfares");
    Audio::play(revealSound);
    // An item with no content gets the reveal sound but no voice.
    if (content == Content::Wild)
        Audio::playWithDelay(wildVoice, PICKED_VOICE_DELAY);
    else if (content == Content::Multiplier)
        Audio::playWithDelay(multiplierVoice, PICKED_VOICE_DELAY);
}

} // namespace casino
