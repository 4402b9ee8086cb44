/*
 * Adds up frame time until it passes a randomly drawn wait, then starts a routine from the
 * callback and draws the next wait. Time stands still while that routine runs, so the rest is
 * counted between runs, not from start to start.
 */
#include "core/waits/CoroutineRepeater.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"

namespace casino {

CoroutineRepeater::CoroutineRepeater(float minTime, float maxTime, CoroutineCallback callback)
    : waitTime(Random::range(minTime, maxTime))
    , MIN_TIME(minTime)
    , MAX_TIME(maxTime)
    , coroutineCallback(std::move(callback))
{
    if (minTime > maxTime)
        logWarning("minTime is above maxTime, so the range for random is reversed.");
    else if (minTime == maxTime)
        logWarning("minTime = maxTime, there will be no range for random.");
    if (!coroutineCallback)
        logError("coroutineCallback is null.");
}

void CoroutineRepeater::update()
{
    if (!coroutineCallback || (coroutine && !coroutine->finished))
        return;
    // A reset sets only the age to zero, so the wait already drawn still applies.
    if (age > waitTime) {
        coroutine = RoutineRunner::instance()->StartCoroutine(coroutineCallback());
        waitTime = Random::range(MIN_TIME, MAX_TIME);
        age = 0;
    }
    age += Time::delta();
}

} // namespace casino
