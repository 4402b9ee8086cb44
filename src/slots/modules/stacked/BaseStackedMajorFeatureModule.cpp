/*
 * Watches the feature reels land and turns a reel full of the trigger symbol into a large overlay.
 * A stop on a feature reel reaches checkAndPlayReelFeature, where a subclass runs checkLanding;
 * that sets the flags, places the overlays and starts the feature's music. The flags and the
 * overlays' active state carry the result to later steps, including the anticipation hooks.
 * swapOverlaysForSymbolInstanceOnReel then trades the overlays for a tall symbol, and the pre-spin
 * hook hides and splits whatever is left.
 */
#include "slots/modules/stacked/BaseStackedMajorFeatureModule.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(BaseStackedMajorFeatureModule, SlotModule);

void BaseStackedMajorFeatureModule::describe(Description<BaseStackedMajorFeatureModule>& type)
{
    using Module = BaseStackedMajorFeatureModule;
    type.field("TRIGGER_SYMBOL", &Module::TRIGGER_SYMBOL)
        .field("featureReels", &Module::featureReels)
        .field("largeSymbolLeft", &Module::largeSymbolLeft)
        .field("largeSymbolRight", &Module::largeSymbolRight)
        .field("largeSymbolLeftScaler", &Module::largeSymbolLeftScaler)
        .field("largeSymbolRightScaler", &Module::largeSymbolRightScaler)
        .field("LARGE_SYMBOL_REVEAL_ANIMATION_NAME", &Module::LARGE_SYMBOL_REVEAL_ANIMATION_NAME)
        .field("featureTextAnimator", &Module::featureTextAnimator)
        .field("featureTextObject", &Module::featureTextObject)
        .field("FEATURE_TEXT_ANIMATION_NAME", &Module::FEATURE_TEXT_ANIMATION_NAME)
        .field("FEATURE_TEXT_SOUND_KEY", &Module::FEATURE_TEXT_SOUND_KEY)
        .field("FEATURE_TEXT_SOUND_DELAY", &Module::FEATURE_TEXT_SOUND_DELAY)
        .field("REVEAL_ANIMATION_LENGTH", &Module::REVEAL_ANIMATION_LENGTH)
        .field("STACKED_MAJOR_FEATURE_MUSIC_KEY", &Module::STACKED_MAJOR_FEATURE_MUSIC_KEY);
}

void BaseStackedMajorFeatureModule::onStart()
{
    SlotModule::onStart();
    // The list gathers the features on the same scene object, so that one of them can answer the
    // anticipation query for all. A module listed twice does no harm there, since the query only
    // reads flags and names.
    mods.push_back(this);
    for (const Ref<BaseStackedMajorFeatureModule>& module : sceneObject()->components<BaseStackedMajorFeatureModule>())
        mods.push_back(module);
}

void BaseStackedMajorFeatureModule::playMappedIfAny(const std::string& key)
{
    // A sound that the machine does not map is skipped, which makes these sounds optional.
    if (Audio::canSoundBeMapped(key))
        Audio::play(Audio::soundMap(key));
}

std::string BaseStackedMajorFeatureModule::tallNameOf(const std::string& baseName) const
{
    // The height is 3 cells in free spins and 4 otherwise. Overlay placement and the symbol swap
    // both build their names here, so the overlay and the symbol that replaces it use the same
    // size.
    return SlotSymbol::constructNameFromDimensions(baseName, 1, reelGame->isFreeSpinGame() ? 3 : 4, 1, 1);
}

bool BaseStackedMajorFeatureModule::isLeftOverlayShown() const
{
    // The overlay's active state is the only record of this, so ask before turnOffLargeSymbols or
    // a swap hides it.
    return largeSymbolLeft && largeSymbolLeft->sceneObject()->isActiveSelf();
}

bool BaseStackedMajorFeatureModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    // featureReels holds reel IDs, which count from 1, while isCovered and the reel constants
    // count from 0.
    return featureReels.contains(stoppedReel->reelID);
}

Routine BaseStackedMajorFeatureModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // Stops during a reevaluation spin are ignored, so the feature cannot trigger again from its
    // own respins.
    if (!reelGame->currentReevaluationSpin())
        co_yield StartCoroutine(checkAndPlayReelFeature(stoppedReel));
}

// Does nothing here. An override is awaited by the reel stop, so it can hold that stop while it
// plays.
Routine BaseStackedMajorFeatureModule::checkAndPlayReelFeature(Shared<SlotReel>)
{
    co_return;
}

void BaseStackedMajorFeatureModule::checkLanding(const Shared<SlotReel>& stoppedReel)
{
    const int rows = stoppedReel->visibleSymbols.count();
    if (stoppedReel->reelID == FIFTH_REEL + 1) {
        // Both reels are tested as the fifth lands, so a full fifth reel alone triggers nothing.
        if (!isCovered(FIRST_REEL) || !isCovered(FIFTH_REEL))
            return;
        // This class only sets needsToPlayFeature and needsToAnticipateFeature; they stay set
        // until a subclass clears them.
        needsToPlayFeature = true;
        // Placed before showOverlay turns it on, so that the overlay does not first appear at its
        // former position.
        if (largeSymbolRightScaler)
            scaleAndPositionLargeOverlay(FIFTH_REEL, rows - 1, largeSymbolRightScaler);
        playMappedIfAny(STACKED_REEL5_EXPAND_SOUND);
        if (largeSymbolRight)
            showOverlay(largeSymbolRight);
        if (Audio::canSoundBeMapped(STACKED_MAJOR_FEATURE_MUSIC_KEY))
            startFeatureMusic(Audio::soundMap(STACKED_MAJOR_FEATURE_MUSIC_KEY));
    } else if (stoppedReel->reelID == FIRST_REEL + 1) {
        if (!isCovered(FIRST_REEL))
            return;
        if (largeSymbolLeftScaler)
            scaleAndPositionLargeOverlay(FIRST_REEL, rows - 1, largeSymbolLeftScaler);
        playMappedIfAny(STACKED_REEL1_EXPAND_SOUND);
        showOverlay(largeSymbolLeft);
        // From here getFeatureAnticipationNameFromModule reports this module's trigger symbol
        // instead of "BN".
        needsToAnticipateFeature = true;
    }
}

void BaseStackedMajorFeatureModule::showOverlay(const Ref<Animator>& overlay)
{
    overlay->sceneObject()->setActive(true);
    if (!LARGE_SYMBOL_REVEAL_ANIMATION_NAME.empty())
        overlay->play(LARGE_SYMBOL_REVEAL_ANIMATION_NAME);
}

void BaseStackedMajorFeatureModule::startFeatureMusic(const std::string& mappedKey)
{
    Audio::play(mappedKey);
}

void BaseStackedMajorFeatureModule::scaleAndPositionLargeOverlay(int reelIndex, int row, const Ref<SceneObject>& scaler)
{
    // The tall symbol's own layout data drives the placement, so the overlay lines up with the
    // symbol that later replaces it. If the data or the reel root is not found, the scaler stays
    // as it was.
    const Shared<SymbolInfo> info = reelGame->findSymbolInfo(tallNameOf(TRIGGER_SYMBOL), false);
    const Ref<SceneObject> root = reelGame->engine->getReelRootsAt(reelIndex, row, 0);
    if (!info || !root)
        return;
    const Vec3 rootPosition = root->transform()->position();
    const Ref<Transform>& placed = scaler->transform();
    // The scaler goes up from the root by one spacing per row: with 4 visible rows, row is 3 and
    // it sits three spacings above.
    placed->setPosition({rootPosition.x, rootPosition.y + row * reelGame->symbolVerticalSpacingWorld, 0});
    const Ref<ReelGame> active = ReelGame::activeGame();
    const float spacing =
        active && active->reelGameBackground ? active->reelGameBackground->getVerticalSpacingModifier() : 1.f;
    // Adds to the position just set, so it must come after it. The offset shrinks or grows with
    // the background's spacing: an offset of 2 with a modifier of 0.5 adds 1. Without a background
    // the modifier is 1.
    placed->setPosition(placed->position() + info->positioning * spacing);
    placed->setLocalScale(info->scaling);
}

void BaseStackedMajorFeatureModule::swapOverlaysForSymbolInstanceOnReel(
    int reelIndex, const std::string& featureSymbolName)
{
    std::string baseName = featureSymbolName;
    // The marker goes onto the base name before tallNameOf adds the size, so it must not be
    // appended afterwards.
    if (reelGame->isGameUsingOptimizedFlattenedSymbols())
        baseName += SymbolName::FLATTENED_MARKER;
    const auto shown = reelGame->engine->getVisibleSymbolsAt(reelIndex, -1);
    // The symbol changes before the overlays go, so the reel is not left showing its old symbols
    // in between. Only the first visible symbol is changed, the same one that
    // splitAnyLargeSideSymbols looks at.
    if (!shown.empty())
        shown[0]->mutateTo(tallNameOf(baseName), {}, true, false, false);
    // Hides both overlays, whichever reel was swapped, and so also makes isLeftOverlayShown false.
    turnOffLargeSymbols();
}

void BaseStackedMajorFeatureModule::turnOffLargeSymbols()
{
    for (const Ref<Animator>& overlay : {largeSymbolLeft, largeSymbolRight}) {
        if (overlay)
            overlay->sceneObject()->setActive(false);
    }
}

void BaseStackedMajorFeatureModule::splitAnyLargeSideSymbols()
{
    const auto reels = reelGame->engine->getReelArray();
    for (const int index : {FIRST_REEL, FIFTH_REEL}) {
        // Machines with fewer than five reels, or a reel with nothing visible, are passed over.
        if (!reels.hasIndex(index) || reels[index]->visibleSymbols.empty())
            continue;
        const Shared<SlotSymbol> top = reels[index]->visibleSymbols[0];
        if (top->canBeSplit())
            top->splitSymbol();
    }
}

bool BaseStackedMajorFeatureModule::doesReelContainAllFeatureSymbol(
    int reelNum, const std::string& triggerSymbolName) const
{
    const auto reels = reelGame->engine->getReelArray();
    if (!reels.hasIndex(reelNum))
        return false;
    for (const Shared<SlotSymbol>& symbol : reels[reelNum]->visibleSymbols) {
        // This is a substring match, so that longer names built from the trigger's also count; a
        // trigger "M1" would match "M10" too. A reel with no visible symbols passes, as nothing in
        // it fails the test.
        if (symbol->name.find(triggerSymbolName) == std::string::npos)
            return false;
    }
    return true;
}

std::string BaseStackedMajorFeatureModule::getFeatureAnticipationNameFromModule()
{
    bool isAnyAnticipating = false;
    // If several features anticipate at once, the last one in mods gives the name.
    for (const Ref<BaseStackedMajorFeatureModule>& module : mods) {
        if (module && module->needsToAnticipateFeature) {
            reelAnticipationName = module->TRIGGER_SYMBOL;
            isAnyAnticipating = true;
        }
    }
    // The name is a field, so without this reset it would still hold the trigger of an earlier
    // anticipation.
    if (!isAnyAnticipating)
        reelAnticipationName = "BN";
    return reelAnticipationName;
}

bool BaseStackedMajorFeatureModule::needsToPlayReelAnticipationSoundFromModule()
{
    // The last feature reel is left out, because it is the one still awaited: with {1, 5} only
    // reel index 0 has to be covered.
    for (int i = 0; i + 1 < featureReels.count(); ++i) {
        if (!isCovered(featureReels[i] - 1) || !Audio::canSoundBeMapped(FEATURE_REEL_ANTICIPATION_SOUND))
            return false;
    }
    return true;
}

void BaseStackedMajorFeatureModule::playReelAnticipationSoundFromModule()
{
    Audio::play(Audio::soundMap(FEATURE_REEL_ANTICIPATION_SOUND));
}

void BaseStackedMajorFeatureModule::executeOnPreSpinNoCoroutine()
{
    // Hiding the overlays also resets isLeftOverlayShown for the new spin.
    turnOffLargeSymbols();
    splitAnyLargeSideSymbols();
}

Routine BaseStackedMajorFeatureModule::playFeatureTextAnimation()
{
    if (!featureTextObject)
        co_return;
    featureTextObject->setActive(true);
    // The sound is started with its own delay and is not awaited, so it runs alongside the
    // animation.
    if (!FEATURE_TEXT_SOUND_KEY.empty() && Audio::canSoundBeMapped(FEATURE_TEXT_SOUND_KEY))
        Audio::playWithDelay(Audio::soundMap(FEATURE_TEXT_SOUND_KEY), FEATURE_TEXT_SOUND_DELAY);
    // The animation is the only wait here; without an animator or a name the text is hidden again
    // at once.
    if (featureTextAnimator && !FEATURE_TEXT_ANIMATION_NAME.empty())
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(featureTextAnimator, FEATURE_TEXT_ANIMATION_NAME, 0, 0));
    featureTextObject->setActive(false);
}

Routine BaseStackedMajorFeatureModule::executeOnReevaluationReelsStoppedCallback()
{
    // The normal music returns only after the last reevaluation spin, so the feature's music
    // carries on through the earlier ones.
    if (!reelGame->hasReevaluationSpinsRemaining())
        Audio::switchMusicKeyImmediate(
            Audio::soundMap(reelGame->isFreeSpinGame() ? FS_BACKGROUND_MUSIC : BG_BACKGROUND_MUSIC), 0);
    co_return;
}

} // namespace casino
