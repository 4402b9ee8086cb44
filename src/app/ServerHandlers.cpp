/*
 * Six server events are tied to their handlers here, and each handler passes the event's data on
 * to a dialog, a feature or the server's own refresh. registerEventDelegates must run before such
 * an event arrives, since it is what links the event's name to its code. The handlers keep no
 * state of their own, but collectDailyBonus clears a flag of the map dialog.
 */
#include "server/Server.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "core/json/JSON.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "sdk/analytics/Crittercism.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"
#include "store/sales/SubscriptionManager.h"

#include <utility>

namespace casino {

// The server's own handlers of the events that it hands to the game's dialogs and features; they stand with the game,
// so that the server includes none of them.

void Server::registerEventDelegates()
{
    registerEventDelegate("game_reset", &gameResetEvent, true);
    registerEventDelegate("timer_outcome", &processTimerOutcome, true);
    registerEventDelegate("collect_bonus", &collectDailyBonus, true);
    registerEventDelegate("pending_bonus_summary_id", &storePendingBonusSummaryID, true);
    registerEventDelegate(
        "show_missed_bonus_summary", [](Shared<JSON> data) { BonusGameErrorDialog::showDialog(data); }, true);
    registerEventDelegate(
        "show_missed_purchase_multiplier_summary",
        [](Shared<JSON> data) { BuyCreditsMultiplierDialog::showDialogMissed(data); }, true);
}

void Server::gameResetEvent(Shared<JSON>)
{
    forceGameRefresh("game_reset event", "actions_error_message", false);
}

void Server::processTimerOutcome(Shared<JSON> data)
{
    // The -1 stands for a missing payout_id. Unless there is both an id and a set of outcomes, the
    // event is passed over without a dialog.
    if (data->getInt("payout_id", -1) != -1 && data->hasKey("outcomes"))
        SuperStreakBonusDialog::showDialog(data);
}

void Server::collectDailyBonus(Shared<JSON> data)
{
    // An automatic collection is settled before the button or the map is looked at, so it leaves
    // the map's claim flag alone. Otherwise the flag is read and cleared at once, and one claim
    // opens one dialog. With neither button nor claim, nothing is shown.
    if (data->getBool("is_auto_collect"))
        SubscriptionManager::processAutoclaimOutcome(data);
    else if (DailyBonusButton::instance() || std::exchange(RaceToRichesMapDialog::isClaimingDailyBonus, false))
        CollectBonusDialog::showDialog(data);
}

void Server::storePendingBonusSummaryID(Shared<JSON> data)
{
    const std::string identifier = data->getString("event");
    BonusGamePresenter::AddBonusEventIdentifier(identifier, data->getInt("game"));
    Crittercism::LeaveBreadcrumb("Storing pending bonus summary ID: " + identifier);
}

} // namespace casino
