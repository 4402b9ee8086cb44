/*
 * Holds one shared time range that says when the reduced-time event runs, taken from live data or
 * handed in by the caller. isActive() asks the range afresh on each call, and a null range means
 * no event.
 */
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimerRange.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

REGISTER_RESET(DailyBonusReducedTimeEvent);

bool DailyBonusReducedTimeEvent::isInExperiment()
{
    return ExperimentWrapper::DailyBonusReducedTime::isInExperiment();
}

void DailyBonusReducedTimeEvent::init()
{
    if (!isInExperiment()) {
        // Clears a range left by an earlier init(), which would otherwise keep the event active
        // for a player outside the experiment.
        timerRange = nullptr;
        return;
    }
    const LiveData& live = *Data::liveData;
    timerRange = makeShared<GameTimerRange>(live.getInt("REDUCED_DAILY_BONUS_TIME_START_DATE"),
        live.getInt("REDUCED_DAILY_BONUS_TIME_END_DATE"), live.getBool("REDUCED_DAILY_BONUS_TIME_ENABLED"));
}

void DailyBonusReducedTimeEvent::init(const Shared<GameTimerRange>& newTimerRange)
{
    timerRange = newTimerRange;
}

bool DailyBonusReducedTimeEvent::isActive()
{
    return timerRange && timerRange->isActive();
}

void DailyBonusReducedTimeEvent::resetStaticClassData()
{
    timerRange = nullptr;
}

} // namespace casino
