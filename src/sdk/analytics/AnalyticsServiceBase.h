/*
 * Declares the abstract interface through which a game reports its life cycle, purchases,
 * progress, notifications and timings. The recording work is left to an implementing class; the
 * shorter overloads here fill in the absent argument and call the full form, so an implementation
 * writes just the full one. BeginRecordedEvent hands back an id that EndRecordedEvent takes to
 * close the same event, while OnRecordedEvent accepts a duration that is already measured. No
 * state is kept at this level.
 */
#pragma once

#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/util/Snid.h"

namespace sdk::analytics {

/// A text that may be missing, as callers of the service pass it.
using Text = const std::optional<std::string>&;

/// The parameters of a game action: the list may be missing, and so may each entry.
using Parameters = std::shared_ptr<std::vector<std::optional<std::string>>>;

/// What callers see of the analytics service. Each operation answers whether it accepted the call.
class AnalyticsServiceBase {
public:
    virtual ~AnalyticsServiceBase() = default;

    virtual bool OnAppStarted() = 0;
    virtual bool OnAppShutdown() = 0;
    virtual bool OnUserAuthenticated(Snid snid) = 0;
    virtual bool OnSetGameLanguage(Text inGameLanguage) = 0;
    // The optional made from std::nullopt lives until the call returns, so an implementation that
    // needs the user data later must copy it rather than keep the reference.
    virtual bool OnStartInteractive() { return OnStartInteractive(std::nullopt); }
    virtual bool OnStartInteractive(Text userData) = 0;
    virtual bool OnStopInteractive() = 0;
    virtual bool OnSuccessfulPurchase(const std::shared_ptr<TransactionInfo>& transactionInfo, Text localCurrency,
        double priceInLocalCurrency, Text gameCurrency, double amountOfGameCurrencyPurchased) = 0;
    virtual bool OnRenewSession(bool isOffline) = 0;
    virtual bool OnCrash(Text crashInfo) = 0;
    virtual bool OnLevelUp(Text level) = 0;
    virtual bool OnFtueCompleted() = 0;
    virtual bool OnTutorialCompleted(Text tutorialName) = 0;
    virtual bool OnUserRegistered(Snid snid) = 0;
    virtual bool OnGameAction(Text gameAction, const Parameters& parameters) = 0;
    virtual bool OnGameAction(Text gameAction) { return OnGameAction(gameAction, nullptr); }
    virtual bool OnLocalNotificationScheduled(Text templateName, Text notificationId, DateTime utcDeliveryTime) = 0;
    virtual bool OnLocalNotificationCanceled(Text templateName, Text notificationId) = 0;
    virtual bool OnLocalNotificationClicked(Text templateName, Text notificationId) = 0;
    virtual bool OnPushNotificationClicked(Text sendKey) = 0;
    virtual bool OnGameEconomyAction(Text currency, Text categoryAndFeaturePath, GameEconomy gameEconomy, double amount,
        double balanceAfter, std::optional<double> paidAmountIfMixedSpend) = 0;
    // Forwards with no paid amount. In C++ a derived class that declares one overload of a name
    // hides the inherited ones from callers using the derived type, unless it adds a using
    // declaration.
    virtual bool OnGameEconomyAction(
        Text currency, Text categoryAndFeaturePath, GameEconomy gameEconomy, double amount, double balanceAfter)
    {
        return OnGameEconomyAction(currency, categoryAndFeaturePath, gameEconomy, amount, balanceAfter, std::nullopt);
    }
    virtual bool BeginRecordedEvent(Text eventName, RecordedEventId& eventId) = 0;
    virtual bool EndRecordedEvent(RecordedEventId eventId) = 0;
    virtual bool OnRecordedEvent(Text eventName, double duration) = 0;
    virtual bool OnAppPaused() = 0;
    virtual bool OnAppResumed() = 0;
    virtual bool OnHeartBeat() = 0;
    virtual bool DoTrackFrameTime(GamePhase phase, double frameTimeInMs)
    {
        return DoTrackFrameTime(phase, std::nullopt, frameTimeInMs);
    }
    virtual bool DoTrackFrameTime(GamePhase phase, Text userData, double frameTimeInMs) = 0;
};

} // namespace sdk::analytics
