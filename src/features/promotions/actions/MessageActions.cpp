/*
 * Handles actions that show messages of the day, feature notices and the acceptance of terms. The
 * motd action is the general one: its parameter is a message key, which doAction passes to
 * MOTDFramework::showMOTD. That call applies no limits of its own, so the decision whether to
 * offer a message lies in getIsValidToSurface, and getTimer picks a countdown by the same key. The
 * other classes ignore their parameter and serve one fixed purpose each.
 */
#include "core/time/GameTimer.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/dailybonus/WatchToEarnFeatureMOTD.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"
#include "features/dailybonus/notices/SuperStreakMotd.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/actions/DoSomethingAction.h"
#include "features/promotions/motd/MOTDDialogDataDynamic.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/PlayerAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/charms/Charm.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/StarterDialog.h"

namespace casino {

namespace {

// Shared by the surfacing test and the countdown, so both follow one condition. A perk already in
// use counts even when isActiveAndBest is false.
bool hasBuyPagePerk()
{
    return BuyPagePerk::isActiveAndBest() || BuyPagePerk::isInUse();
}

class DoSomethingMotd : public DoSomethingAction {
    void doAction(Parameter parameter) override
    {
        if (parameter.empty())
            logError("DoSomething.gameDelegate: motd key is empty.");
        else
            MOTDFramework::showMOTD(parameter);
    }

    bool getIsValidToSurface(Parameter parameter) override
    {
        // Keys named in this chain are answered by their own feature and return at once, without
        // asking the message's data; other keys fall through to the lookup at the end.
        if (parameter == "increase_mystery_gift_chance")
            return MysteryGift::isIncreasedMysteryGiftChance();
        if (parameter == "level_up_bonus_coins")
            return LevelUpBonus::isBonusActive();
        // The message gives way to the event: with only RainyDay active it surfaces, with both
        // active it doesn't.
        if (parameter == "motd_rainy_day")
            return RainyDay::isActive() && !RainyDayEvent::isActive();
        if (parameter == "starter_dialog")
            return StarterDialog::isActive();
        if (parameter == "motd_charm_with_buy")
            return Charm::isCharmWithBuyActive();
        if (parameter == "coin_sweepstakes_motd")
            return CreditSweepstakes::isActive();
        if (parameter == "reduced_daily_bonus_time")
            return DailyBonusReducedTimeEvent::isActive();
        if (parameter == "tournaments")
            return ExperimentWrapper::Tournaments::isInExperiment();
        if (parameter == "deluxe_games")
            return ExperimentWrapper::DeluxeGames::isInExperiment();
        if (parameter == "buy_page_perk")
            return hasBuyPagePerk();
        // A key without message data isn't offered; a known message decides through shouldShow.
        const auto message = MOTDDialogData::find(parameter);
        return message && message->shouldShow();
    }

    Shared<GameTimer> getTimer(Parameter parameter) override
    {
        // The range is used only while the higher chance is active; otherwise there is no
        // countdown, even if the range still has an end timer.
        if (parameter == "increase_mystery_gift_chance")
            return MysteryGift::isIncreasedMysteryGiftChance() ? endOf(MysteryGift::increasedMysteryGiftChanceRange)
                                                               : nullptr;
        // This key has its own countdown but no branch in getIsValidToSurface, where it takes the
        // general lookup.
        if (parameter == "increase_big_slice_chance")
            return MysteryGift::isIncreasedBigSliceChance() ? endOf(MysteryGift::increasedBigSliceChanceRange)
                                                            : nullptr;
        if (parameter == "level_up_bonus_coins")
            return LevelUpBonus::isBonusActive() ? endOf(LevelUpBonus::timeRange) : nullptr;
        if (parameter == "reduced_daily_bonus_time")
            return DailyBonusReducedTimeEvent::isActive() ? endOf(DailyBonusReducedTimeEvent::timerRange) : nullptr;
        if (parameter == "starter_dialog")
            return StarterDialog::saleTimer;
        // The range belongs to the object that findBuyCreditsDialog returns, so that result is
        // tested before freeCharmTimer is read.
        if (parameter == "motd_charm_with_buy")
            return BRAQAction::findBuyCreditsDialog() ? endOf(BRAQAction::findBuyCreditsDialog()->freeCharmTimer)
                                                      : nullptr;
        if (parameter == "coin_sweepstakes_motd")
            return endOf(CreditSweepstakes::timeRange);
        if (parameter == "buy_page_perk")
            return hasBuyPagePerk() ? endOf(BuyPagePerk::timerRange) : nullptr;
        return nullptr;
    }

    bool getIsValidParameter(Parameter parameter) override
    {
        // Asks only whether message data exists for the key, and this holds for the keys that
        // getIsValidToSurface answers by itself too. Whether the message may appear now is a
        // separate question.
        return static_cast<bool>(MOTDDialogData::find(parameter));
    }
};
REGISTER_ACTION("motd", DoSomethingMotd);

class DoSomethingDynamicMOTD : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // The surfacing test doesn't keep the instance, so it is fetched and tested again here;
        // without one the click does nothing.
        if (const auto message = MOTDDialogDataDynamic::instance())
            message->show();
    }

    bool getIsValidToSurface(Parameter) override { return static_cast<bool>(MOTDDialogDataDynamic::instance()); }
};
REGISTER_ACTION("dynamic_motd", DoSomethingDynamicMOTD);

class DoSomethingDailyBonusReducedTime : public DoSomethingAction {
    void doAction(Parameter) override { DailyBonusReducedTimeMOTD::showDialog(); }

    bool getIsValidToSurface(Parameter) override { return DailyBonusReducedTimeEvent::isActive(); }

    // Doesn't ask isActive first, unlike the motd action's branch for reduced_daily_bonus_time; a
    // null range still gives no countdown.
    Shared<GameTimer> getTimer(Parameter) override { return endOf(DailyBonusReducedTimeEvent::timerRange); }
};
REGISTER_ACTION("daily_bonus_reduced_time", DoSomethingDailyBonusReducedTime);

class DoSomethingSuperStreak : public DoSomethingAction {
    void doAction(Parameter) override { SuperStreakMotd::showDialog(); }

    bool getIsValidToSurface(Parameter) override { return ExperimentWrapper::SuperStreak::isInExperiment(); }
};
REGISTER_ACTION("super_streak", DoSomethingSuperStreak);

class DoSomethingWatchToEarn : public DoSomethingAction {
    void doAction(Parameter) override { WatchToEarnFeatureMOTD::showDialog(); }

    bool getIsValidToSurface(Parameter) override { return ExperimentWrapper::WatchToEarn::isInExperiment(); }
};
REGISTER_ACTION("watch_to_earn", DoSomethingWatchToEarn);

class DoSomethingTosAccept : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // The acceptance is sent before the milestone is logged. The surfacing test below is a
        // fixed false, so this isn't offered like a promotion and has to be run by its key.
        PlayerAction::acceptTermsOfService();
        StatsManager::Instance()->LogMileStone("tos_dialog_accept", 1);
    }

    bool getIsValidToSurface(Parameter) override { return false; }
};
REGISTER_ACTION("tos_accept", DoSomethingTosAccept);

} // namespace

} // namespace casino
