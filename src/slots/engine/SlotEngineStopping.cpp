// Stopping the reels, step by step in the game's stop order.

#include "core/data/SpecialWinSurfacing.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/AnticipationEffects.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>

namespace casino {

namespace {

// Seconds that are added to a step's own timing.
constexpr float REEL_STEP_PAUSE = 0.2f;
// Takes the place of REEL_STEP_PAUSE when the reel set has independent reels: a timing of 300 then
// waits 0.34 s instead of 0.5 s.
constexpr float INDEPENDENT_STEP_PAUSE = 0.04f;

// True for an empty list too, so a step without reels holds nothing up.
bool areAllStopped(const SlotEngine::Reels& reels)
{
    return std::ranges::all_of(reels, [](const auto& reel) { return reel->isStopped(); });
}

} // namespace

void SlotEngine::resetReelStoppedFlags()
{
    stopPhase = StopPhase::NotAsked;
    stopSteps.clear();
    isStopOrderDone.assign(reelGame->stopOrder.size(), false);
}

// Stops no reel itself: updateStateEndSpin() reads the flag and then starts the steps that are
// left without waiting for their times.
void SlotEngine::slamStop()
{
    if (isSlamStopPressed)
        return;
    isSlamStopPressed = true;
    anticipationEffects()->hideAll();
}

// Ignored while a stop is under way, at rest or without an outcome, so a repeated request does not
// run the modules' coroutine twice.
void SlotEngine::stopReels()
{
    if (stopPhase != StopPhase::NotAsked || isStopped() || !outcome)
        return;
    stopPhase = StopPhase::Preparing;
    RoutineRunner::instance()->StartCoroutine(waitForModulesThenStop());
}

Routine SlotEngine::waitForModulesThenStop()
{
    co_yield RoutineRunner::instance()->StartCoroutine(reelGame->preReelsStopSpinning());
    // The phase may have been reset during the wait, and a stop that was dropped must not turn
    // Ready.
    if (stopPhase == StopPhase::Preparing)
        stopPhase = StopPhase::Ready;
}

void SlotEngine::beginEndSpin()
{
    // Only now, since the modules may have changed the stop order and the strips.
    reelTiming = outcome->getReelTiming(reelGame);
    planStopSteps();

    state = EState::EndSpin;
    stopPhase = StopPhase::Stopping;
    endSpinTimer = 0;
    nextStopStep = 0;
    nextStopTime = 0;
}

// Turns the cells of the stop order into steps of reels. A reel goes into the first step that
// names one of its cells: if steps 0 and 2 find the same reel, step 2 leaves it out. A step that
// ends up empty is kept, so that step numbers still match the entries of reelTiming.
void SlotEngine::planStopSteps()
{
    Reels planned;
    const auto plan = [&](const Shared<SlotReel>& reel) {
        if (reel && !planned.contains(reel)) {
            planned.push_back(reel);
            stopSteps.back().push_back(reel);
        }
    };

    stopSteps.clear();
    for (const auto& cells : reelGame->stopOrder) {
        stopSteps.emplace_back();
        for (const StopInfo& cell : cells)
            plan(findReelAt(cell));
    }

    // Reels that the stop order leaves out must not spin for ever.
    stopSteps.emplace_back();
    for (const auto& reel : getAllSlotReels())
        plan(reel);

    isStopOrderDone.assign(stopSteps.size(), false);
}

void SlotEngine::updateStateEndSpin()
{
    endSpinTimer += Time::delta();
    // nextStopTime counts from beginEndSpin() and adds up: delays of 0.5 s and 0.7 s start steps
    // 0, 1 and 2 at 0, 0.5 and 1.2 s. The loop lets one long frame catch up on several steps.
    while (nextStopStep < stopSteps.count() && (isSlamStopPressed || endSpinTimer >= nextStopTime)) {
        for (const auto& reel : Reels(stopSteps[nextStopStep]))
            stopReel(reel);
        if (++nextStopStep < stopSteps.count())
            nextStopTime += delayBeforeStep(nextStopStep);
    }

    if (reportStoppedSteps()) {
        stopPhase = StopPhase::Finishing;
        reelGame->StartCoroutine(finishSpin());
    }
}

// The wait in seconds between the start of the step before and this one, from a timing in
// milliseconds. A timing of 0 or a missing one also drops the pause and the modules' delays.
float SlotEngine::delayBeforeStep(int step) const
{
    const Reels& reels = stopSteps[step];
    const int timing = reelTiming.hasIndex(step) ? reelTiming[step] : 0;
    if (timing == 0 || reelGame->isPlopGame || reelGame->isTumbleGame || areAllStopped(reels))
        return 0;

    const float seconds = static_cast<float>(timing) * 0.001f;
    if (const auto reelSet = reelSetData(); reelSet && reelSet->isIndependentReels)
        return seconds + INDEPENDENT_STEP_PAUSE;

    const bool dropsPause = reelGame->modulesThat(&SlotModule::shouldIgnoreMagicReelStopTiming).any();
    const float baseDelay = seconds + (dropsPause ? 0 : REEL_STEP_PAUSE);

    float delay = baseDelay;
    for (const auto& reel : reels) {
        for (const auto& module : reelGame->allModules())
            delay += module->getDelaySpecificReelStop(reel);
    }
    // Taking baseDelay off lets a single module's value replace it: with a base of 0.5 s and a
    // replacement of 0.8 s the delay is 0.5 + 0.8 - 0.5 = 0.8 s, plus the extra delays added
    // above.
    for (const auto& reel : reels) {
        for (const auto& module : reelGame->modulesThat(&SlotModule::shouldReplaceDelaySpecificReelStop, reel))
            delay += module->getReplaceDelaySpecificReelStop(reel) - baseDelay;
    }
    return delay;
}

void SlotEngine::stopReel(const Shared<SlotReel>& reel)
{
    if (!reel->isSpinning())
        return;
    reel->stopReelSpin(getStopIndexForReel(reel));
    reelGame->onSpecificReelStopping(reel);
}

// Looks only at steps already begun and reports a step once its whole group is at rest. The flags
// of later steps stay false, so the result cannot be true before the last step has begun.
bool SlotEngine::reportStoppedSteps()
{
    for (int step = 0; step < nextStopStep; ++step) {
        if (isStopOrderDone[step])
            continue;

        // A reel that a module started late has missed its turn.
        const Reels reels = stopSteps[step];
        for (const auto& reel : reels)
            stopReel(reel);

        if (areAllStopped(reels)) {
            isStopOrderDone[step] = true;
            for (const auto& reel : reels)
                reelGame->onSpecificReelStop(reel);
        }
    }
    return !isStopOrderDone.contains(false);
}

Routine SlotEngine::finishSpin()
{
    reelGame->onReelsAtRest();
    anticipationEffects()->hideAll();
    validateVisibleSymbolsAgainstData(outcome->getDebugServerSymbols());

    progressivesHit = 0;
    for (const auto& reel : getReelArray()) {
        for (const auto& symbol : reel->visibleSymbols)
            progressivesHit += symbol->isJackpotSymbol() ? 1 : 0;
    }

    co_yield reelGame->StartCoroutine(reelGame->doSpecialWins(SpecialWinSurfacing::POST_REEL_STOP));

    // Set before the callback, so that the delegate finds the engine at rest.
    state = EState::Stopped;
    stopPhase = StopPhase::NotAsked;
    callReelsStoppedCallback();
}

void SlotEngine::callReelsStoppedCallback()
{
    linkedReelsOverride.clear();
    if (reelsStoppedDelegate)
        reelsStoppedDelegate();
}

// Gives -1 for no reel, no outcome or no stop in the outcome; only the last of these is logged.
int SlotEngine::getStopIndexForReel(const Shared<SlotReel>& reel)
{
    if (!reel || !outcome)
        return -1;

    const int key = grid.stopKeyOf(*reel);
    if (!reelStops.hasIndex(key)) {
        logError(formatText("SlotEngine.getStopIndexForReel(): the outcome has no stop for reel {0}", reel->reelID));
        return -1;
    }
    return reelStops[key];
}

int SlotEngine::stopKeyOf(const SlotReel& reel) const
{
    return grid.stopKeyOf(reel);
}

List<int> SlotEngine::getReelStopsFromStopInfo(const List<StopInfo>& reelsToCheck)
{
    List<int> stops;
    for (const StopInfo& cell : reelsToCheck)
        stops.push_back(getStopIndexForReel(findReelAt(cell)));
    return stops;
}

} // namespace casino
