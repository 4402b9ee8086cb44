#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The dialogs and features that the server's own event handlers (Server::registerEventDelegates) hand their events
/// to. They live above this floor, and the game hands them in as the program starts; an event whose target was not
/// handed in is let go.
struct ServerEventTargets {
    using Target = void (*)(const Shared<JSON>& data);

    /// SuperStreakBonusDialog::showDialog, for a timer outcome that pays.
    static inline Target showSuperStreakBonus = nullptr;
    /// CollectBonusDialog::showDialog, for a daily bonus that the player collected, when isCollectBonusShown.
    static inline Target showCollectBonus = nullptr;
    /// Whether a collected daily bonus is shown: while the lobby's daily bonus button exists.
    static inline bool (*isCollectBonusShown)() = nullptr;
    /// SubscriptionManager::processAutoclaimOutcome, for a daily bonus that the subscription collected.
    static inline Target processAutoclaimOutcome = nullptr;
    /// BonusGamePresenter::AddBonusEventIdentifier, for a bonus whose summary the server will send.
    static inline void (*addBonusEventIdentifier)(const std::string& name, int gameNum) = nullptr;
    /// BonusGameErrorDialog::showDialog, for a bonus whose summary the player missed.
    static inline Target showMissedBonusSummary = nullptr;
    /// BuyCreditsMultiplierDialog::showDialogMissed, for a purchase multiplier whose spin the player missed.
    static inline Target showMissedPurchaseMultiplier = nullptr;
};

} // namespace casino
