/*
 * Keeps two flags per reel: one for reels that have turned wild for good, and one for expansions
 * still running. Once the reels have stopped, the module waits out the trigger's animation, then
 * marks and expands each new trigger reel at the same time and waits for the running flags to
 * clear. The permanent flag then steers the other hooks, which silence that reel's stop, leave it
 * out of the search and put its cover back before a spin. Nothing here clears that flag again.
 */
#include "slots/modules/triggerwild/DeprecatedExpandingStickySymbolModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(DeprecatedExpandingStickySymbolModule, SlotModule);

namespace {

void playMapped(const char* key)
{
    Audio::play(Audio::soundMap(key));
}

void setActive(const Ref<Animator>& animator, bool active)
{
    if (animator)
        animator->sceneObject()->setActive(active);
}

} // namespace

void DeprecatedExpandingStickySymbolModule::describe(Description<DeprecatedExpandingStickySymbolModule>& type)
{
    using Module = DeprecatedExpandingStickySymbolModule;
    type.field("wildOverlays", &Module::wildOverlays)
        .field("swapOutSymbols", &Module::swapOutSymbols)
        .field("TRIGGER_SYMBOL", &Module::TRIGGER_SYMBOL)
        .field("TRANSFORM_SYMBOL", &Module::TRANSFORM_SYMBOL)
        .field("TIME_EXPAND_ANIMATION", &Module::TIME_EXPAND_ANIMATION);
}

// Both flag lists take their length from wildOverlays, so the template's overlay list decides how
// many reels can become sticky. With five overlays, reel ids 1 to 5 have flags.
void DeprecatedExpandingStickySymbolModule::onCreate()
{
    SlotModule::onCreate();
    hasTrigger = List<bool>(wildOverlays.count(), false);
    isTransforming = List<bool>(wildOverlays.count(), false);
}

// Reel ids count from 1 and the flags from 0, so reel id 3 reads entry 2. A reel beyond the list
// counts as not sticky.
bool DeprecatedExpandingStickySymbolModule::isSticky(const Shared<SlotReel>& reel) const
{
    const int index = reel->reelID - 1;
    return hasTrigger.hasIndex(index) && hasTrigger[index];
}

// Gives the first match in the engine's visible symbols, or null when the reel shows no trigger;
// more triggers on the same reel make no difference.
Shared<SlotSymbol> DeprecatedExpandingStickySymbolModule::firstTrigger(const Shared<SlotReel>& reel) const
{
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reel->reelID - 1, -1)) {
        if (symbol->name == TRIGGER_SYMBOL)
            return symbol;
    }
    return nullptr;
}

bool DeprecatedExpandingStickySymbolModule::needsToExecuteOnPreSpin()
{
    return std::ranges::any_of(hasTrigger, [](bool sticky) { return sticky; });
}

Routine DeprecatedExpandingStickySymbolModule::executeOnPreSpin()
{
    const bool hasSwapOuts = !swapOutSymbols.empty();
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        const int index = reel->reelID - 1;
        // With no swap-outs set up there is nothing to show again, because the expansion then
        // leaves its overlay active.
        if (!isSticky(reel) || !wildOverlays.hasIndex(index) || !wildOverlays[index] || !hasSwapOuts)
            continue;
        // The swap-out is what covers the reel after an expansion, so it comes first; the overlay
        // stands in for a reel whose own swap-out entry is empty.
        if (swapOutSymbols.hasIndex(index) && swapOutSymbols[index])
            setActive(swapOutSymbols[index], true);
        else
            setActive(wildOverlays[index], true);
    }
    co_return;
}

bool DeprecatedExpandingStickySymbolModule::needsToExecuteOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    return isSticky(stoppingReel);
}

void DeprecatedExpandingStickySymbolModule::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    // Set while the reel is still stopping, ahead of the stop that would play the sound.
    stoppingReel->shouldPlayReelStopSound = false;
}

// A sticky reel is already wild, so its stop gets no landing animation or sound.
bool DeprecatedExpandingStickySymbolModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    return !isSticky(stoppedReel);
}

Routine DeprecatedExpandingStickySymbolModule::executeOnSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
        if (symbol->name != TRIGGER_SYMBOL)
            continue;
        symbol->animateAnticipation();
        playMapped(TRIGGER_LAND_SOUND_KEY);
        // One landing per reel: a second trigger on it neither animates nor plays the sound again.
        break;
    }
    co_return;
}

// The order matters: the first routine looks for triggers on reels not yet sticky, and the second
// makes those reels sticky.
Routine DeprecatedExpandingStickySymbolModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(playTriggerAnimations());
    co_yield StartCoroutine(expandAllTriggerSymbols());
}

Routine DeprecatedExpandingStickySymbolModule::playTriggerAnimations()
{
    // Once one new trigger is found, the remaining reels are no longer examined. Without one there
    // is no wait at all.
    bool found = false;
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels())
        found = found || (!isSticky(reel) && firstTrigger(reel));
    if (!found)
        co_return;
    // The wait takes its length from the trigger symbol's own definition. If that is missing, a
    // warning is logged and the expansion follows at once.
    if (const Shared<SymbolInfo> info = reelGame->findSymbolInfo(TRIGGER_SYMBOL, false))
        co_yield RuxoWaitForSeconds(info->customAnimationDurationOverride);
    else
        logWarning(TRIGGER_SYMBOL + " symbol is not defined.");
}

Routine DeprecatedExpandingStickySymbolModule::expandAllTriggerSymbols()
{
    bool playSound = true;
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        if (isSticky(reel) || !firstTrigger(reel))
            continue;
        const int index = reel->reelID - 1;
        // Marked before the expansion has finished, so later checks already treat the reel as
        // sticky.
        if (hasTrigger.hasIndex(index))
            hasTrigger[index] = true;
        StartCoroutine(expandTriggerOn(reel, playSound));
        // Several reels may expand together, but only the first plays the expanding sound.
        playSound = false;
    }
    while (true) {
        // The flags are read before the yield and judged after it, so one more frame passes once
        // they are all clear. Even a spin without triggers takes this one frame.
        const bool anyTransforming =
            std::ranges::any_of(isTransforming, [](bool transforming) { return transforming; });
        co_yield nextFrame;
        if (!anyTransforming)
            break;
    }
}

Routine DeprecatedExpandingStickySymbolModule::expandTriggerOn(Shared<SlotReel> reel, bool playSound)
{
    const int index = reel->reelID - 1;
    // Raised before the first wait so that the loop in expandAllTriggerSymbols can see this
    // expansion is under way.
    if (isTransforming.hasIndex(index))
        isTransforming[index] = true;
    if (wildOverlays.hasIndex(index))
        setActive(wildOverlays[index], true);
    if (playSound)
        playMapped(TRIGGER_EXPAND_SOUND_KEY);
    co_yield RuxoWaitForSeconds(TIME_EXPAND_ANIMATION);

    // The symbols change only after the expand time, beneath the active overlay. Those that
    // already are the transform symbol are left alone.
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->name != TRANSFORM_SYMBOL)
            symbol->mutateTo(TRANSFORM_SYMBOL);
    }
    if (!swapOutSymbols.empty() && swapOutSymbols.hasIndex(index) && swapOutSymbols[index]) {
        // The swap-out is shown one frame before the overlay is hidden, so the reel is not left
        // uncovered between the two. Without a swap-out the overlay stays.
        setActive(swapOutSymbols[index], true);
        co_yield nextFrame;
        if (wildOverlays.hasIndex(index))
            setActive(wildOverlays[index], false);
    }
    // Cleared last, after the symbols and covers are in their final state, as this is what lets
    // the reels-stopped step end.
    if (isTransforming.hasIndex(index))
        isTransforming[index] = false;
}

} // namespace casino
