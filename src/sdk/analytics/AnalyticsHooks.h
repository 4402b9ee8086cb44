/*
 * Announces what the analytics service does to code that registered for it, with one typed event
 * per operation. A single macro list names the events and their argument types; its expansions
 * produce the abstract add and remove operations, their overrides and the handler lists behind
 * them, so these can't drift apart. A Raise method passes its values to raise(), which builds the
 * argument object and runs the handlers on it with the service as sender.
 */
#pragma once

#include "sdk/analytics/AnalyticsServiceBase.h"

namespace sdk::analytics {

/// The base of every argument that the hooks hand their handlers.
struct HooksBaseEventArgs {};

// Events without details still get a type each, because the event list pairs every event with its
// own argument type. A field added to one of them later leaves the handlers' signatures as they
// are.
struct AppStartedEventArgs : HooksBaseEventArgs {};
struct AppShutdownEventArgs : HooksBaseEventArgs {};
struct AppPausedEventArgs : HooksBaseEventArgs {};
struct AppResumedEventArgs : HooksBaseEventArgs {};
struct StopInteractiveEventArgs : HooksBaseEventArgs {};
struct HeartBeatEventArgs : HooksBaseEventArgs {};
struct FtueCompletedEventArgs : HooksBaseEventArgs {};

// Holds the same as UserRegisteredEventArgs but stays a separate type, so that a handler's type
// tells which of the two events it is for.
struct UserAuthenticatedEventArgs : HooksBaseEventArgs {
    explicit UserAuthenticatedEventArgs(sdk::Snid snid)
        : Snid(snid)
    {
    }
    // The type needs its namespace because the member has the same name: inside the struct, a
    // plain Snid would mean the member. The same goes for the GamePhase, TransactionInfo,
    // Parameters and GameEconomy members below.
    sdk::Snid Snid;
};

struct UserRegisteredEventArgs : HooksBaseEventArgs {
    explicit UserRegisteredEventArgs(sdk::Snid snid)
        : Snid(snid)
    {
    }
    sdk::Snid Snid;
};

struct SetGameLanguageEventArgs : HooksBaseEventArgs {
    explicit SetGameLanguageEventArgs(std::optional<std::string> inGameLanguage)
        : InGameLanguage(std::move(inGameLanguage))
    {
    }
    // An empty optional says that no language was given, which a handler can tell from an empty
    // string.
    std::optional<std::string> InGameLanguage;
};

struct StartInteractiveEventArgs : HooksBaseEventArgs {
    // Taken by value and moved into place, so the argument object owns its text and does not
    // depend on the caller's string. The other constructors with text do the same.
    explicit StartInteractiveEventArgs(std::optional<std::string> userData)
        : UserData(std::move(userData))
    {
    }
    std::optional<std::string> UserData;
};

struct TrackFrameTimeEventArgs : HooksBaseEventArgs {
    TrackFrameTimeEventArgs(analytics::GamePhase gamePhase, std::optional<std::string> userData, double frameTimeInMs)
        : GamePhase(gamePhase)
        , UserData(std::move(userData))
        , FrameTimeInMs(frameTimeInMs)
    {
    }
    analytics::GamePhase GamePhase;
    std::optional<std::string> UserData;
    // Nothing converts the value on its way here, so the caller has to turn seconds into
    // milliseconds first: a frame of 0.016 s has to arrive as 16.
    double FrameTimeInMs;
};

// Also serves as the base of DiscardedRecordedEventArgs, so code written for a recorded event can
// take a discarded one as well. Such code has to look at Discarded to tell them apart.
struct RecordedEventArgs : HooksBaseEventArgs {
    RecordedEventArgs(analytics::GamePhase gamePhase, std::optional<std::string> userData,
        std::optional<std::string> eventName, double duration)
        : GamePhase(gamePhase)
        , UserData(std::move(userData))
        , EventName(std::move(eventName))
        , Duration(duration)
    {
    }
    analytics::GamePhase GamePhase;
    std::optional<std::string> UserData;
    std::optional<std::string> EventName;
    /// Milliseconds.
    double Duration;
    // Test this before adding up durations: when it is true, Duration holds -1, which is a mark
    // and not a measurement.
    bool Discarded = false;
};

/// A begun event that was never ended: it has no duration.
struct DiscardedRecordedEventArgs : RecordedEventArgs {
    // Takes no duration and gives the base -1 in its place. An event named "spin" that was dropped
    // arrives with EventName "spin", Duration -1 and Discarded true.
    DiscardedRecordedEventArgs(
        analytics::GamePhase gamePhase, std::optional<std::string> userData, std::optional<std::string> eventName)
        : RecordedEventArgs(gamePhase, std::move(userData), std::move(eventName), -1)
    {
        // Set in the body because a constructor's initializer list can't name a member of the
        // base.
        Discarded = true;
    }
};

struct SuccessfulPurchaseEventArgs : HooksBaseEventArgs {
    // The two text and amount pairs alternate, each currency before its amount. Keep that order in
    // step with RaiseSuccessfulPurchase(), which passes the values on by position.
    SuccessfulPurchaseEventArgs(std::shared_ptr<analytics::TransactionInfo> transactionInfo,
        std::optional<std::string> localCurrency, double priceInLocalCurrency, std::optional<std::string> gameCurrency,
        double amountOfGameCurrencyPurchased)
        : TransactionInfo(std::move(transactionInfo))
        , LocalCurrency(std::move(localCurrency))
        , PriceInLocalCurrency(priceInLocalCurrency)
        , GameCurrency(std::move(gameCurrency))
        , AmountOfGameCurrencyPurchased(amountOfGameCurrencyPurchased)
    {
    }
    // Shared with the caller and not copied, so a change made by a handler is seen by everyone who
    // holds the transaction. A null pointer is passed on unchecked; handlers have to test for it.
    std::shared_ptr<analytics::TransactionInfo> TransactionInfo;
    std::optional<std::string> LocalCurrency;
    // Counts in LocalCurrency, as AmountOfGameCurrencyPurchased counts in GameCurrency. Sums over
    // several purchases make sense only within one currency.
    double PriceInLocalCurrency;
    std::optional<std::string> GameCurrency;
    double AmountOfGameCurrencyPurchased;
};

struct RenewSessionEventArgs : HooksBaseEventArgs {
    explicit RenewSessionEventArgs(bool isOffline)
        : IsOffline(isOffline)
    {
    }
    bool IsOffline;
};

struct CrashEventArgs : HooksBaseEventArgs {
    explicit CrashEventArgs(std::optional<std::string> crashInfo)
        : CrashInfo(std::move(crashInfo))
    {
    }
    std::optional<std::string> CrashInfo;
};

struct LevelUpEventArgs : HooksBaseEventArgs {
    explicit LevelUpEventArgs(std::optional<std::string> level)
        : Level(std::move(level))
    {
    }
    std::optional<std::string> Level;
};

struct TutorialCompletedEventArgs : HooksBaseEventArgs {
    explicit TutorialCompletedEventArgs(std::optional<std::string> tutorialName)
        : TutorialName(std::move(tutorialName))
    {
    }
    std::optional<std::string> TutorialName;
};

struct GameActionEventArgs : HooksBaseEventArgs {
    // RaiseGameAction() has the parameters by const reference, so they are copied on the way in
    // here, once per raise and not once per handler, and then moved into the member.
    GameActionEventArgs(std::optional<std::string> gameAction, analytics::Parameters parameters)
        : GameAction(std::move(gameAction))
        , Parameters(std::move(parameters))
    {
    }
    std::optional<std::string> GameAction;
    analytics::Parameters Parameters;
};

struct LocalNotificationScheduledEventArgs : HooksBaseEventArgs {
    LocalNotificationScheduledEventArgs(
        std::optional<std::string> templateName, std::optional<std::string> notificationId, DateTime utcDeliveryTime)
        : TemplateName(std::move(templateName))
        , NotificationId(std::move(notificationId))
        , UtcDeliveryTime(utcDeliveryTime)
    {
    }
    std::optional<std::string> TemplateName;
    std::optional<std::string> NotificationId;
    // Passed on as it was given. Nothing here converts a local time, so the caller has to supply
    // UTC.
    DateTime UtcDeliveryTime;
};

struct LocalNotificationCanceledEventArgs : HooksBaseEventArgs {
    LocalNotificationCanceledEventArgs(
        std::optional<std::string> templateName, std::optional<std::string> notificationId)
        : TemplateName(std::move(templateName))
        , NotificationId(std::move(notificationId))
    {
    }
    std::optional<std::string> TemplateName;
    std::optional<std::string> NotificationId;
};

// The fields match those of LocalNotificationCanceledEventArgs, yet the types are unrelated, so
// either event can gain a field without touching the other's handlers.
struct LocalNotificationClickedEventArgs : HooksBaseEventArgs {
    LocalNotificationClickedEventArgs(
        std::optional<std::string> templateName, std::optional<std::string> notificationId)
        : TemplateName(std::move(templateName))
        , NotificationId(std::move(notificationId))
    {
    }
    std::optional<std::string> TemplateName;
    std::optional<std::string> NotificationId;
};

// Carries the send key alone. It has no template name or notification id, so code that handles
// clicks of both kinds can't look them up in the same way.
struct PushNotificationClickedEventArgs : HooksBaseEventArgs {
    explicit PushNotificationClickedEventArgs(std::optional<std::string> sendKey)
        : SendKey(std::move(sendKey))
    {
    }
    std::optional<std::string> SendKey;
};

struct GameEconomyActionEventArgs : HooksBaseEventArgs {
    // Two texts stand side by side here, and so do two doubles. The compiler would not notice if
    // amount and balanceAfter changed places, so compare the order with RaiseGameEconomyAction()
    // whenever either is edited.
    GameEconomyActionEventArgs(std::optional<std::string> currency, std::optional<std::string> categoryAndFeaturePath,
        analytics::GameEconomy gameEconomy, double amount, double balanceAfter,
        std::optional<double> paidAmountIfMixedSpend)
        : Currency(std::move(currency))
        , CategoryAndFeaturePath(std::move(categoryAndFeaturePath))
        , GameEconomy(gameEconomy)
        , Amount(amount)
        , BalanceAfter(balanceAfter)
        , PaidAmountIfMixedSpend(paidAmountIfMixedSpend)
    {
    }
    std::optional<std::string> Currency;
    std::optional<std::string> CategoryAndFeaturePath;
    analytics::GameEconomy GameEconomy;
    double Amount;
    double BalanceAfter;
    // Empty and 0 are different answers: empty means that no paid part was stated, 0 that it was
    // stated as nothing.
    std::optional<double> PaidAmountIfMixedSpend;
};

// Each event has an add and a remove operation, in this order.
#define ANALYTICS_HOOK_EVENTS(EVENT)                                                                                   \
    EVENT(AppStarted, AppStartedEventArgs)                                                                             \
    EVENT(AppShutdown, AppShutdownEventArgs)                                                                           \
    EVENT(AppPaused, AppPausedEventArgs)                                                                               \
    EVENT(AppResumed, AppResumedEventArgs)                                                                             \
    EVENT(UserAuthenticated, UserAuthenticatedEventArgs)                                                               \
    EVENT(SetGameLanguage, SetGameLanguageEventArgs)                                                                   \
    EVENT(StartInteractive, StartInteractiveEventArgs)                                                                 \
    EVENT(StopInteractive, StopInteractiveEventArgs)                                                                   \
    EVENT(HeartBeat, HeartBeatEventArgs)                                                                               \
    EVENT(TrackFrameTime, TrackFrameTimeEventArgs)                                                                     \
    EVENT(RecordedEvent, RecordedEventArgs)                                                                            \
    EVENT(DiscardedRecordedEvent, DiscardedRecordedEventArgs)                                                          \
    EVENT(SuccessfulPurchase, SuccessfulPurchaseEventArgs)                                                             \
    EVENT(RenewSession, RenewSessionEventArgs)                                                                         \
    EVENT(Crash, CrashEventArgs)                                                                                       \
    EVENT(LevelUp, LevelUpEventArgs)                                                                                   \
    EVENT(FtueCompleted, FtueCompletedEventArgs)                                                                       \
    EVENT(TutorialCompleted, TutorialCompletedEventArgs)                                                               \
    EVENT(UserRegistered, UserRegisteredEventArgs)                                                                     \
    EVENT(GameAction, GameActionEventArgs)                                                                             \
    EVENT(LocalNotificationScheduled, LocalNotificationScheduledEventArgs)                                             \
    EVENT(LocalNotificationCanceled, LocalNotificationCanceledEventArgs)                                               \
    EVENT(LocalNotificationClicked, LocalNotificationClickedEventArgs)                                                 \
    EVENT(PushNotificationClicked, PushNotificationClickedEventArgs)                                                   \
    EVENT(GameEconomyAction, GameEconomyActionEventArgs)

/// Lets other code watch the analytics service: `hooks.addLevelUp(makeHandler<LevelUpEventArgs>(...))`.
class AnalyticsHooksBase {
public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~AnalyticsHooksBase() = default;

// Turns one line of the list into two pure virtual operations. LevelUp, for instance, gives
// addLevelUp(Handler<LevelUpEventArgs>) and removeLevelUp(const Handler<LevelUpEventArgs>&). The
// helper macro is undefined right after its use, while the list itself stays defined for the class
// below.
#define ANALYTICS_DECLARE_HOOK(Name, Args)                                                                             \
    virtual void add##Name(Handler<Args> handler) = 0;                                                                 \
    virtual void remove##Name(const Handler<Args>& handler) = 0;
    ANALYTICS_HOOK_EVENTS(ANALYTICS_DECLARE_HOOK)
#undef ANALYTICS_DECLARE_HOOK
};

/// The service's events. Each is raised after the operation has done its work, with the service as sender; with no
/// handler attached, raising makes nothing.
class AnalyticsHooks : public AnalyticsHooksBase {
public:
    // Only stores the pointer; the sender isn't used until an event is raised, so it may still be
    // under construction at this point.
    explicit AnalyticsHooks(AnalyticsServiceBase* sender)
        : sender(sender)
    {
    }

// Forwards both operations to the handler list that bears the event's name. Those lists are
// declared at the end of the class, which works because member function bodies see the whole
// class. Removal goes by the handler itself, so code that wants to detach later has to keep what
// it added.
#define ANALYTICS_DEFINE_HOOK(Name, Args)                                                                              \
    void add##Name(Handler<Args> handler) override { Name.add(std::move(handler)); }                                   \
    void remove##Name(const Handler<Args>& handler) override { Name.remove(handler); }
    ANALYTICS_HOOK_EVENTS(ANALYTICS_DEFINE_HOOK)
#undef ANALYTICS_DEFINE_HOOK

    void RaiseAppStarted() { raise<AppStartedEventArgs>(AppStarted); }
    void RaiseAppShutdown() { raise<AppShutdownEventArgs>(AppShutdown); }
    void RaiseAppPaused() { raise<AppPausedEventArgs>(AppPaused); }
    void RaiseAppResumed() { raise<AppResumedEventArgs>(AppResumed); }
    void RaiseUserAuthenticated(Snid snid) { raise<UserAuthenticatedEventArgs>(UserAuthenticated, snid); }
    void RaiseSetGameLanguage(Text inGameLanguage) { raise<SetGameLanguageEventArgs>(SetGameLanguage, inGameLanguage); }
    void RaiseStartInteractive(Text userData) { raise<StartInteractiveEventArgs>(StartInteractive, userData); }
    void RaiseStopInteractive() { raise<StopInteractiveEventArgs>(StopInteractive); }
    void RaiseHeartBeat() { raise<HeartBeatEventArgs>(HeartBeat); }
    void RaiseTrackFrameTime(GamePhase gamePhase, Text userData, double frameTimeInMs)
    {
        // raise() forwards its values by position to the constructor of the argument type, so they
        // have to stand in that constructor's order. This holds for every Raise method that has
        // parameters.
        raise<TrackFrameTimeEventArgs>(TrackFrameTime, gamePhase, userData, frameTimeInMs);
    }
    // Expects milliseconds, as RecordedEventArgs::Duration states; the value is not converted.
    void RaiseRecordedEvent(GamePhase gamePhase, Text userData, Text eventName, double duration)
    {
        raise<RecordedEventArgs>(RecordedEvent, gamePhase, userData, eventName, duration);
    }
    // Has its own handler list, so a handler attached only to RecordedEvent does not hear of
    // discarded events. Code that wants both has to register twice.
    void RaiseDiscardedRecordedEvent(GamePhase gamePhase, Text userData, Text eventName)
    {
        raise<DiscardedRecordedEventArgs>(DiscardedRecordedEvent, gamePhase, userData, eventName);
    }
    void RaiseSuccessfulPurchase(const std::shared_ptr<TransactionInfo>& transactionInfo, Text localCurrency,
        double priceInLocalCurrency, Text gameCurrency, double amountOfGameCurrencyPurchased)
    {
        raise<SuccessfulPurchaseEventArgs>(SuccessfulPurchase, transactionInfo, localCurrency, priceInLocalCurrency,
            gameCurrency, amountOfGameCurrencyPurchased);
    }
    void RaiseRenewSession(bool isOffline) { raise<RenewSessionEventArgs>(RenewSession, isOffline); }
    void RaiseCrash(Text crashInfo) { raise<CrashEventArgs>(Crash, crashInfo); }
    void RaiseLevelUp(Text level) { raise<LevelUpEventArgs>(LevelUp, level); }
    void RaiseFtueCompleted() { raise<FtueCompletedEventArgs>(FtueCompleted); }
    void RaiseTutorialCompleted(Text tutorialName)
    {
        raise<TutorialCompletedEventArgs>(TutorialCompleted, tutorialName);
    }
    void RaiseUserRegistered(Snid snid) { raise<UserRegisteredEventArgs>(UserRegistered, snid); }
    // Takes the parameters by reference, so that a raise without handlers does not copy them.
    void RaiseGameAction(Text gameAction, const Parameters& parameters)
    {
        raise<GameActionEventArgs>(GameAction, gameAction, parameters);
    }
    void RaiseLocalNotificationScheduled(Text templateName, Text notificationId, DateTime utcDeliveryTime)
    {
        raise<LocalNotificationScheduledEventArgs>(
            LocalNotificationScheduled, templateName, notificationId, utcDeliveryTime);
    }
    void RaiseLocalNotificationCanceled(Text templateName, Text notificationId)
    {
        raise<LocalNotificationCanceledEventArgs>(LocalNotificationCanceled, templateName, notificationId);
    }
    void RaiseLocalNotificationClicked(Text templateName, Text notificationId)
    {
        raise<LocalNotificationClickedEventArgs>(LocalNotificationClicked, templateName, notificationId);
    }
    void RaisePushNotificationClicked(Text sendKey)
    {
        raise<PushNotificationClickedEventArgs>(PushNotificationClicked, sendKey);
    }
    // The optional is handed on as it is, so a handler can still see whether a paid part was
    // stated.
    void RaiseGameEconomyAction(Text currency, Text categoryAndFeaturePath, analytics::GameEconomy gameEconomy,
        double amount, double balanceAfter, std::optional<double> paidAmountIfMixedSpend)
    {
        raise<GameEconomyActionEventArgs>(GameEconomyAction, currency, categoryAndFeaturePath, gameEconomy, amount,
            balanceAfter, paidAmountIfMixedSpend);
    }

private:
    // Args is named by the caller and the field types are deduced. Since the fields come as const
    // references, the argument object gets copies and the caller's values stay untouched.
    template <typename Args, typename... Fields>
    void raise(const HandlerList<Args>& handlers, const Fields&... fields)
    {
        // Tested before the arguments are built, since building them copies each text and, for a
        // game action, the whole parameter set.
        if (handlers.empty())
            return;
        // With no fields this still defines an object and does not declare a function: an empty
        // pack in these parentheses value-initializes it. That lets the events without details
        // share this path.
        Args args(fields...);
        // The object is a local of this call, so a handler that needs the details later has to
        // copy them and not keep a reference.
        handlers.raise(sender, args);
    }

    // Borrowed: this class never deletes it. Whoever keeps the hooks has to see to it that the
    // service is still there when an event is raised.
    AnalyticsServiceBase* sender;

// Declares one list per event under the event's own name, which the Raise methods and the add and
// remove operations refer to. A new event needs an argument type, a line in ANALYTICS_HOOK_EVENTS
// and a Raise method; the lists and operations follow from the macro.
#define ANALYTICS_HOOK_LIST(Name, Args) HandlerList<Args> Name;
    ANALYTICS_HOOK_EVENTS(ANALYTICS_HOOK_LIST)
#undef ANALYTICS_HOOK_LIST
};

} // namespace sdk::analytics
