/*
 * Runs the reduced daily bonus wait as a buff. At start-up an open live window is offered to the
 * buff system as a global buff; if that is not taken, the event sets itself up. When a definition
 * is given a timer, the base class decides first, and the event, dialog and carousel follow from
 * its answer.
 */
#include "store/buffs/ModifyDailyBonusReducedTimerBuff.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"
#include "features/promotions/carousel/CarouselData.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"

namespace casino {

REGISTER_BUFF(ModifyDailyBonusReducedTimerBuff);

namespace {

constexpr int defaultLength = 120;

/// The live data's window, made into a buff of its own; whether that buff took it.
bool applyLiveWindow()
{
    const LiveData& live = *Data::liveData;
    const int start = live.getInt("REDUCED_DAILY_BONUS_TIME_START_DATE");
    const int end = live.getInt("REDUCED_DAILY_BONUS_TIME_END_DATE");
    const auto window = makeShared<GameTimerRange>(start, end, live.getBool("REDUCED_DAILY_BONUS_TIME_ENABLED"));
    // A closed or disabled window makes no buff, so init() falls back to the event's own set-up.
    if (!window->isActive())
        return false;
    const Shared<BuffType> type = BuffType::find(BuffType::DAILY_BONUS_REDUCED_TIMER);
    const int value = live.getInt("REDUCED_DAILY_BONUS_TIME_LENGTH", defaultLength);
    // The length of the whole window, not the time left: a start of 1000 and an end of 4600 give
    // 3600, however late the player arrives.
    const int duration = end - start;
    const auto def =
        makeShared<BuffDef>(BuffDef::generateGlobalKeyName(type, value, duration, BuffDef::APPLIES_TO_GLOBAL), type,
            value, duration, BuffDef::APPLIES_TO_GLOBAL);
    return def->apply(start, end);
}

} // namespace

void ModifyDailyBonusReducedTimerBuff::init()
{
    // The experiment is tested first, so outside it the live window is not read and no buff is
    // made.
    if (DailyBonusReducedTimeEvent::isInExperiment() && applyLiveWindow())
        return;
    DailyBonusReducedTimeEvent::init();
}

void ModifyDailyBonusReducedTimerBuff::showCarousel()
{
    if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction("daily_bonus_reduced_time"))
        slide->activate(true);
}

bool ModifyDailyBonusReducedTimerBuff::addGameTimerAndActivateNext(
    Shared<BuffDef> buffDef, int newStartTimestamp, int newEndTimestamp)
{
    log("ModifyDailyBonusReducedTimerBuff.addGameTimerAndActivateNext buffDef:{0}, startTs:{1}, endTs:{2}",
        buffDef->keyName, newStartTimestamp, newEndTimestamp);
    if (!Buff::addGameTimerAndActivateNext(buffDef, newStartTimestamp, newEndTimestamp))
        return false;
    // A window that ends now or earlier starts no event even if the base took it: at time 500, an
    // end of 500 returns false.
    if (GameTimer::currentTime() >= newEndTimestamp)
        return false;

    // The end comes from endTimestamp() after the base call, not from the argument, so the event
    // follows the window that the buff itself reports.
    DailyBonusReducedTimeEvent::init(makeShared<GameTimerRange>(GameTimer::currentTime(), endTimestamp()));
    // A global buff starts without a dialog or a slide; one that applies to something else
    // announces itself below.
    if (buffDef->appliesTo == BuffDef::APPLIES_TO_GLOBAL)
        return true;
    log("ModifyDailyBonusReducedTimerBuff.addGameTimerAndActivateNext shouldShowDialog:{0}", true);
    DailyBonusReducedTimeMOTD::showDialog();
    showCarousel();
    return true;
}

} // namespace casino
