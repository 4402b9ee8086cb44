/*
 * Expands a banner over each reel where a trigger lands and turns the symbols beneath into wilds.
 * The stop callback starts one coroutine per trigger found and waits until
 * numberOfBannersExpanding is back at zero. Each expansion first enters its reel in
 * twBannerActiveOnReelList, which the other callbacks consult: a listed reel stops without its
 * sound or trigger anticipation, and its new symbols are turned wild directly, with no second
 * expansion.
 */
#include "slots/modules/triggerwild/TWWildBannersModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(TWWildBannersModule, SlotModule);

namespace {

// Symbols that already bear the replacement name are skipped, so calling this again on the same
// reel does nothing to them. The trigger is replaced along with the rest.
void turnReelWild(const Shared<SlotReel>& reel)
{
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->name != TWWildBannersModule::BANNER_COVERED_WILD_REPLACEMENT)
            symbol->mutateTo(TWWildBannersModule::BANNER_COVERED_WILD_REPLACEMENT, {}, false, true);
    }
}

} // namespace

void TWWildBannersModule::ReelAnimationEffects::describe(Description<ReelAnimationEffects>& type)
{
    type.field("targetReel", &ReelAnimationEffects::targetReel)
        .field("expandAnimatorObject", &ReelAnimationEffects::expandAnimatorObject)
        .field("expandAnimationList", &ReelAnimationEffects::expandAnimationList)
        .field("loopedOverlayAnimator", &ReelAnimationEffects::loopedOverlayAnimator);
}

void TWWildBannersModule::describe(Description<TWWildBannersModule>& type)
{
    using Module = TWWildBannersModule;
    type.field("reelAnimationInfo", &Module::reelAnimationInfo)
        .field("isFadingSymbolsAndSlidingTWToBottom", &Module::isFadingSymbolsAndSlidingTWToBottom)
        .field("TW_SYMBOL_SLIDE_SPEED", &Module::TW_SYMBOL_SLIDE_SPEED)
        .field("SYMBOL_FADE_OUT_TIME", &Module::SYMBOL_FADE_OUT_TIME);
}

// Reels are remembered by reelID, not by their position in the reel array.
bool TWWildBannersModule::needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    return twBannerActiveOnReelList.contains(stoppingReel->reelID);
}

void TWWildBannersModule::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    stoppingReel->shouldPlayReelStopSound = false;
}

bool TWWildBannersModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    return !twBannerActiveOnReelList.contains(stoppedReel->reelID);
}

Routine TWWildBannersModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (symbol->serverName() != TRIGGER_SYMBOL)
            continue;
        symbol->animateAnticipation();
        if (Audio::canSoundBeMapped(TRIGGER_LAND_SOUND_KEY))
            Audio::play(Audio::soundMap(TRIGGER_LAND_SOUND_KEY));
        // One trigger is enough: a reel with several still gives one anticipation and one landing
        // sound.
        break;
    }
    // Nothing is awaited here, but the function needs a coroutine statement to be a Routine at
    // all.
    co_return;
}

bool TWWildBannersModule::doesAnyReelContainTW()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol->serverName() == TRIGGER_SYMBOL)
                return true;
        }
    }
    return false;
}

// Active banners alone are reason enough to run, even with no trigger in view, since the symbols
// that stopped beneath them must be made wild again.
bool TWWildBannersModule::needsToExecuteOnReelsStoppedCallback()
{
    return !twBannerActiveOnReelList.empty() || doesAnyReelContainTW();
}

Routine TWWildBannersModule::executeOnReelsStoppedCallback()
{
    numberOfBannersExpanding = 0;
    bool shouldPlaySounds = true;
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        if (twBannerActiveOnReelList.contains(reel->reelID)) {
            turnReelWild(reel);
            continue;
        }
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol->serverName() != TRIGGER_SYMBOL)
                continue;
            // Counted before the coroutine starts, because the expansion takes the count back at
            // its end; the wait below then cannot miss one.
            ++numberOfBannersExpanding;
            StartCoroutine(expandWildBannerOnReel(reel, shouldPlaySounds));
            // Only the first expansion plays the list's sounds. With triggers on the second and
            // fourth reels, the fourth expands silently alongside the second.
            shouldPlaySounds = false;
        }
    }
    while (numberOfBannersExpanding >= 1)
        co_yield nextFrame;
}

// targetReel counts from 0 and reelID from 1, so an entry with targetReel 2 serves the reel with
// ID 3. The result points into reelAnimationInfo and holds only while that list is unchanged; null
// means that the reel has no entry.
const TWWildBannersModule::ReelAnimationEffects* TWWildBannersModule::getBannerAnimationEffectsForReel(
    const Shared<SlotReel>& reel) const
{
    for (const ReelAnimationEffects& effects : reelAnimationInfo) {
        if (effects.targetReel + 1 == reel->reelID)
            return &effects;
    }
    return nullptr;
}

// Runs in a fixed order: fade and slide if enabled, play the banner, restore the symbols, turn the
// reel wild, give the count back. A reel without an effects entry logs an error but still goes
// through the last steps, so the callback's wait ends.
Routine TWWildBannersModule::expandWildBannerOnReel(Shared<SlotReel> reel, bool shouldPlaySounds)
{
    twBannerActiveOnReelList.push_back(reel->reelID);
    const List<Shared<SlotSymbol>> symbols = reel->visibleSymbols;
    // Filled only when fading and sliding is on. Otherwise it stays null, and the steps below that
    // hide or restore the trigger are passed over.
    Shared<SlotSymbol> tw;
    Vec3 twHome;
    if (isFadingSymbolsAndSlidingTWToBottom) {
        for (const Shared<SlotSymbol>& symbol : symbols) {
            if (symbol->serverName() != TRIGGER_SYMBOL) {
                symbol->fadeOutSymbol(SYMBOL_FADE_OUT_TIME);
            } else {
                tw = symbol;
                twHome = symbol->transform()->localPosition();
            }
        }
        co_yield RuxoWaitForSeconds(SYMBOL_FADE_OUT_TIME);

        if (tw && tw->getAnimator()) {
            const Vec3 positioning = tw->info() ? tw->info()->positioning : Vec3{};
            const Vec3 start = twHome - positioning;
            const Vec3 target = reel->getSymbolPositionForSymbolAtIndex(symbols.count() - 1, 0, true);
            const Vec3 delta = target - start;
            // The time follows from the vertical distance, so the speed stays the same from any
            // row: from y 2 to y -4 at speed 3 takes 2 seconds.
            const float duration = std::abs(delta.y) / TW_SYMBOL_SLIDE_SPEED;
            float elapsed = 0;
            while (elapsed < duration) {
                tw->getAnimator()->setPositioning(start + delta * (elapsed / duration));
                co_yield nextFrame;
                elapsed += Time::delta();
            }
            // The loop ends once elapsed reaches the duration, so its last step usually falls
            // short of the target; this sets the exact end position.
            tw->getAnimator()->setPositioning(target);
        }
    }

    // The entry is looked up again here: the template's list is not to be held across the expansion.
    if (const ReelAnimationEffects* found = getBannerAnimationEffectsForReel(reel)) {
        const ReelAnimationEffects effects = *found;
        if (tw && tw->sceneObject())
            tw->sceneObject()->setActive(false);
        if (effects.expandAnimatorObject)
            effects.expandAnimatorObject->setActive(true);
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
            effects.expandAnimationList, nullptr, shouldPlaySounds));
        // The looped overlay takes over from the expanding object, and is shown before that one is
        // hidden so the reel is not left bare. With no overlay, the expanding object stays active
        // as the banner.
        if (effects.loopedOverlayAnimator) {
            effects.loopedOverlayAnimator->sceneObject()->setActive(true);
            if (effects.expandAnimatorObject)
                effects.expandAnimatorObject->setActive(false);
        }
    } else {
        logError("TWWildBannersModule.expandWildBannerOnReel() - No ReelAnimationEffects defined for reel with index = "
            + std::to_string(reel->reelID - 1));
    }

    // Undoes the fade, the hiding and the slide before the symbols change, so that the trigger's
    // object is back in its own row and not left at the bottom.
    if (isFadingSymbolsAndSlidingTWToBottom) {
        for (const Shared<SlotSymbol>& symbol : symbols) {
            if (symbol != tw)
                symbol->fadeSymbolInImmediate();
        }
        if (tw && tw->sceneObject()) {
            tw->sceneObject()->setActive(true);
            tw->transform()->setLocalPosition(twHome);
        }
    }
    // The change comes before the count is given back, so the stop callback cannot return while
    // this reel still has its old symbols.
    turnReelWild(reel);
    --numberOfBannersExpanding;
}

} // namespace casino
