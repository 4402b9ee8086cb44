/*
 * Holds the event's terms, read from live data, and answers whether it is running and what the
 * fund pays during it.
 */
#include "store/sales/RainyDayEvent.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimerRange.h"
#include "platform/base/Reset.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/RainyDay.h"

namespace casino {

REGISTER_RESET(RainyDayEvent);

void RainyDayEvent::init()
{
    const Shared<LiveData>& live = Data::liveData;
    // Earlier values stay as they are. After a reset that means no timer range, so the event
    // counts as inactive.
    if (!live)
        return;
    percentageMore = live->getInt("RAINY_DAY_FUND_PERCENT_MORE", 0);
    afterPurchaseMultiplier = live->getInt("RAINY_DAY_FUND_MULTIPLIER_AFTER_PURCHASE", 0);
    timerRange = makeShared<GameTimerRange>(live->getInt("RAINY_DAY_FUND_PERCENT_MORE_START_TIME", 0),
        live->getInt("RAINY_DAY_FUND_PERCENT_MORE_END_TIME", 0));
}

bool RainyDayEvent::isActive()
{
    return ExperimentWrapper::RainyDayPercentMore::isInExperiment() && timerRange && timerRange->isActive();
}

int64_t RainyDayEvent::credits()
{
    // A fund of 200,000 with 50 percent more pays 300,000.
    return RainyDay::package ? RainyDay::raisedBy(RainyDay::credits, percentageMore) : 0;
}

void RainyDayEvent::resetStaticClassData()
{
    percentageMore = 0;
    afterPurchaseMultiplier = 0;
    timerRange = nullptr;
}

} // namespace casino
