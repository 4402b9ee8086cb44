/*
 * Registers the server's built-in event handlers and passes their events on to the game.
 * Server::dispatchEvents calls them as replies arrive, and they check the event's fields before
 * they choose a target. The exception is the game reset, which goes straight to forceGameRefresh.
 */
#include "server/Server.h"

#include "core/json/JSON.h"
#include "sdk/analytics/Crittercism.h"
#include "server/ServerEventTargets.h"

namespace casino {

// The server's own handlers of the events that it hands to the game's dialogs and features, which it reaches through
// the targets that the game defines.

void Server::registerEventDelegates()
{
    // Persistent, so that a handler goes on serving after its first event.
    registerEventDelegate("game_reset", &gameResetEvent, true);
    registerEventDelegate("timer_outcome", &processTimerOutcome, true);
    registerEventDelegate("collect_bonus", &collectDailyBonus, true);
    registerEventDelegate("pending_bonus_summary_id", &storePendingBonusSummaryID, true);
    registerEventDelegate(
        "show_missed_bonus_summary", [](Shared<JSON> data) { ServerEventTargets::showMissedBonusSummary(data); }, true);
    registerEventDelegate(
        "show_missed_purchase_multiplier_summary",
        [](Shared<JSON> data) { ServerEventTargets::showMissedPurchaseMultiplier(data); }, true);
}

void Server::gameResetEvent(Shared<JSON>)
{
    // Not reported as an error, since the server itself asked for the reset.
    forceGameRefresh("game_reset event", "actions_error_message", false);
}

void Server::processTimerOutcome(Shared<JSON> data)
{
    // A missing payout_id reads as -1, so an outcome without a payout shows nothing.
    if (data->getInt("payout_id", -1) != -1 && data->hasKey("outcomes"))
        ServerEventTargets::showSuperStreakBonus(data);
}

void Server::collectDailyBonus(Shared<JSON> data)
{
    // The subscription's claim is passed on whether or not the lobby button exists.
    if (data->getBool("is_auto_collect"))
        ServerEventTargets::processAutoclaimOutcome(data);
    else if (ServerEventTargets::isCollectBonusShown())
        ServerEventTargets::showCollectBonus(data);
}

void Server::storePendingBonusSummaryID(Shared<JSON> data)
{
    const std::string identifier = data->getString("event");
    ServerEventTargets::addBonusEventIdentifier(identifier, data->getInt("game"));
    Crittercism::LeaveBreadcrumb("Storing pending bonus summary ID: " + identifier);
}

} // namespace casino
