/*
 * Puts a slide phase between the request to stop and the stopping itself. stopReels() raises a
 * lock and starts a routine that runs the modules' slides and then their endings; while the lock
 * is up, the end-of-spin update does nothing. A second flag lets the slide run once per spin and
 * is lowered when the reels report that they have stopped.
 */
#include "slots/engine/SlidingSlotEngine.h"

#include "core/Common.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

void SlidingSlotEngine::stopReels()
{
    if (isStopped() || !outcome || hasSlidThisSpin)
        return;

    LayeredSlotEngine::stopReels();
    hasSlidThisSpin = true;
    isSlideLocked = true;
    RoutineRunner::instance()->StartCoroutine(reelsSlidingCoroutine());
}

Routine SlidingSlotEngine::reelsSlidingCoroutine()
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    List<Shared<RuxoCoroutine>> slides;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnReelsSlidingCallback))
        slides.push_back(runner->StartCoroutine(module->executeOnReelsSlidingCallback()));
    // The slides were all started above, so they run side by side and the longest sets the wait.
    co_yield runner->StartCoroutine(Common::waitForCoroutinesToEnd(slides));

    // The game may have gone away during the wait, so it is tested again.
    if (reelGame)
        co_yield runner->StartCoroutine(endSliding());
}

Routine SlidingSlotEngine::endSliding()
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    List<Shared<RuxoCoroutine>> endings;
    for (const auto& module : reelGame->modulesThat(&SlotModule::needsToExecuteOnReelsSlidingEnded))
        endings.push_back(runner->StartCoroutine(module->executeOnReelsSlidingEnded()));
    co_yield runner->StartCoroutine(Common::waitForCoroutinesToEnd(endings));

    // The stop timer restarts before the lock drops, so the time spent sliding doesn't count
    // towards the delays between stops.
    endSpinTimer = 0;
    isSlideLocked = false;
}

void SlidingSlotEngine::updateStateEndSpin()
{
    if (!isSlideLocked)
        LayeredSlotEngine::updateStateEndSpin();
}

void SlidingSlotEngine::callReelsStoppedCallback()
{
    // Lowered before the callback, so that a spin started from it can slide again.
    hasSlidThisSpin = false;
    LayeredSlotEngine::callReelsStoppedCallback();
}

void SlidingSlotEngine::tempPostReelSetDataChangedHandler()
{
    updateDataLinkedReelList();
}

} // namespace casino
