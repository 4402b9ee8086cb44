#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The dialogs and features that the server's own event handlers (Server::registerEventDelegates) and actions hand
/// their events to. They live above this floor, and the game defines these (app/ServerEventTargets.cpp), so a program
/// without them does not link.
struct ServerEventTargets {
    /// SuperStreakBonusDialog::showDialog, for a timer outcome that pays.
    static void showSuperStreakBonus(const Shared<JSON>& data);
    /// CollectBonusDialog::showDialog, for a daily bonus that the player collected, when isCollectBonusShown.
    static void showCollectBonus(const Shared<JSON>& data);
    /// Whether a collected daily bonus is shown: while the lobby's daily bonus button exists.
    static bool isCollectBonusShown();
    /// SubscriptionManager::processAutoclaimOutcome, for a daily bonus that the subscription collected.
    static void processAutoclaimOutcome(const Shared<JSON>& data);
    /// BonusGamePresenter::AddBonusEventIdentifier, for a bonus whose summary the server will send.
    static void addBonusEventIdentifier(const std::string& name, int gameNum);
    /// BonusGameErrorDialog::showDialog, for a bonus whose summary the player missed.
    static void showMissedBonusSummary(const Shared<JSON>& data);
    /// BuyCreditsMultiplierDialog::showDialogMissed, for a purchase multiplier whose spin the player missed.
    static void showMissedPurchaseMultiplier(const Shared<JSON>& data);
    /// DailyBonusGameTimer::markTimerActionCalled, for a claim of the daily bonus on its way (CreditAction's
    /// claimTimerCredits), so that the timer waits for the time that the reply brings.
    static void markTimerActionCalled();
};

} // namespace casino
