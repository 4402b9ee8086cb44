/*
 * Runs a spotlight through two phases of a spin. The spin's start launches a free-running
 * coroutine that repeats moveSpotlight until initiateReelStop is set. The stopping routine sets
 * that flag, waits for the sweep under way, plays the extra sweeps and slides to the chosen
 * position. That position's index stays in stopPositionIndex, from which the next spin's first
 * sweep can tell where it starts.
 */
#include "slots/modules/layout/SlidingSpotlightModule.h"

#include "platform/base/Log.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

/// How near two positions must be to count as one.
constexpr float samePlace = 1e-5f;

} // namespace

REGISTER_COMPONENT(SlidingSpotlightModule, SlotModule);

void SlidingSpotlightModule::describe(Description<SlidingSpotlightModule>& type)
{
    type.field("slidingObject", &SlidingSpotlightModule::slidingObject)
        .field("stopPositions", &SlidingSpotlightModule::stopPositions)
        .field("SLIDE_SPEED", &SlidingSpotlightModule::SLIDE_SPEED)
        .field("preStopSlideCount", &SlidingSpotlightModule::preStopSlideCount);
}

Routine SlidingSpotlightModule::executeOnReelsSpinning()
{
    // The flag is still true from the last stop and must be cleared first, or the new loop would
    // end before its first sweep.
    initiateReelStop = false;
    freeMovement = StartCoroutine(startSpotlightMovement());
    co_return;
}

Routine SlidingSpotlightModule::startSpotlightMovement()
{
    // A sweep that moves nothing still takes its frame, so the flag is read again on the next.
    while (!initiateReelStop) {
        co_yield StartCoroutine(moveSpotlight());
        co_yield nextFrame;
    }
}

int SlidingSpotlightModule::currentStopPosition() const
{
    if (!slidingObject)
        return -1;
    const Vec3 at = slidingObject->transform()->position();
    const auto isAt = [&](int index) {
        return stopPositions.hasIndex(index) && stopPositions[index]
            && distance(at, stopPositions[index]->transform()->position()) < samePlace;
    };
    if (isAt(0))
        return 0;
    // The ends are tested before the resting index because they alone decide the direction of a
    // sweep.
    if (isAt(stopPositions.count() - 1))
        return stopPositions.count() - 1;
    return isAt(stopPositionIndex) ? stopPositionIndex : -1;
}

Routine SlidingSpotlightModule::moveSpotlight()
{
    const int last = stopPositions.count() - 1;
    const int from = currentStopPosition();
    if (from < 0 || last <= 0)
        co_return;
    // With four positions and the spotlight resting at 2, the first sweep goes to 3, the next
    // through 2, 1 and 0, and the one after through 1, 2 and 3.
    if (from == last) {
        for (int index = last - 1; index >= 0; --index)
            co_yield StartCoroutine(slide(stopPositions[index]));
    } else {
        // From the first position or from where the last spin came to rest, on to the last.
        for (int index = from + 1; index <= last; ++index)
            co_yield StartCoroutine(slide(stopPositions[index]));
    }
}

Routine SlidingSpotlightModule::slide(Ref<SceneObject> target)
{
    if (!slidingObject || !target)
        co_return;
    isSliding = true;
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(slidingObject, Axes(target->transform()->position()),
        {.speed = SLIDE_SPEED, .ease = Ease::Linear, .local = false}));
    isSliding = false;
}

Routine SlidingSpotlightModule::executePreReelsStopSpinning()
{
    stopPositionIndex = reelGame->spotlightReelStartIndex;
    initiateReelStop = true;
    // The flag is read only between sweeps, so a sweep that has begun runs on to its end position.
    while (isSliding || (freeMovement && !freeMovement->isFinished()))
        co_yield nextFrame;
    for (int sweep = 0; sweep < preStopSlideCount; ++sweep)
        co_yield StartCoroutine(moveSpotlight());
    // An index outside the list leaves the spotlight where the last sweep ended.
    if (!stopPositions.hasIndex(stopPositionIndex)) {
        logError("SlidingSpotlightModule.executePreReelsStopSpinning() - no stop position "
            + std::to_string(stopPositionIndex));
        co_return;
    }
    co_yield StartCoroutine(slide(stopPositions[stopPositionIndex]));
}

} // namespace casino
