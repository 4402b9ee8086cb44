/*
 * Answers, for one operation at a time, whether the analytics service should report it. Each
 * ShouldTrack method passes its details to decide(), which starts from the default, lets the
 * registered handlers change Tracked in a shared argument object and returns what is left there.
 * One macro list produces the abstract operations, their overrides and the handler lists.
 */
#pragma once

#include "sdk/analytics/AnalyticsServiceBase.h"

namespace sdk::analytics {

/// The base of every sampler argument: a handler sets Tracked to decide.
struct SamplerBaseEventArgs {
    // The constructor has no default value on purpose of use: decide() passes the current default
    // in, so a handler that leaves Tracked alone agrees with whatever was decided before it.
    explicit SamplerBaseEventArgs(bool tracked)
        : Tracked(tracked)
    {
    }
    bool Tracked;
};

// Carries only the decision, and inherits the base's constructor so that decide() can build it
// from the default alone. The separate type gives the event a handler type of its own.
struct GameLanguageSamplerEventArgs : SamplerBaseEventArgs {
    using SamplerBaseEventArgs::SamplerBaseEventArgs;
};
struct LevelUpSamplerEventArgs : SamplerBaseEventArgs {
    using SamplerBaseEventArgs::SamplerBaseEventArgs;
};
struct FtueCompletedSamplerEventArgs : SamplerBaseEventArgs {
    using SamplerBaseEventArgs::SamplerBaseEventArgs;
};
struct PushNotificationSamplerEventArgs : SamplerBaseEventArgs {
    using SamplerBaseEventArgs::SamplerBaseEventArgs;
};

struct TutorialCompletedSamplerEventArgs : SamplerBaseEventArgs {
    // The decision comes first in this and every other argument type, because decide() puts it in
    // front of the details.
    TutorialCompletedSamplerEventArgs(bool tracked, std::optional<std::string> tutorialName)
        : SamplerBaseEventArgs(tracked)
        , TutorialName(std::move(tutorialName))
    {
    }
    std::optional<std::string> TutorialName;
};

struct GameActionSamplerEventArgs : SamplerBaseEventArgs {
    // The parameters arrive as a copy, so a handler can judge by them but can't alter what the
    // caller holds.
    GameActionSamplerEventArgs(bool tracked, std::optional<std::string> gameAction, analytics::Parameters parameters)
        : SamplerBaseEventArgs(tracked)
        , GameAction(std::move(gameAction))
        , Parameters(std::move(parameters))
    {
    }
    std::optional<std::string> GameAction;
    analytics::Parameters Parameters;
};

// Offers the template name and no notification id, so a decision can be made per template but not
// for a single notification.
struct LocalNotificationSamplerEventArgs : SamplerBaseEventArgs {
    LocalNotificationSamplerEventArgs(bool tracked, std::optional<std::string> templateName)
        : SamplerBaseEventArgs(tracked)
        , TemplateName(std::move(templateName))
    {
    }
    std::optional<std::string> TemplateName;
};

// A decision can rest on the currency and the path; the amounts aren't handed over.
struct GameEconomyActionSamplerEventArgs : SamplerBaseEventArgs {
    GameEconomyActionSamplerEventArgs(
        bool tracked, std::optional<std::string> currency, std::optional<std::string> categoryAndFeaturePath)
        : SamplerBaseEventArgs(tracked)
        , Currency(std::move(currency))
        , CategoryAndFeaturePath(std::move(categoryAndFeaturePath))
    {
    }
    std::optional<std::string> Currency;
    std::optional<std::string> CategoryAndFeaturePath;
};

struct TrackFrameTimeSamplerEventArgs : SamplerBaseEventArgs {
    TrackFrameTimeSamplerEventArgs(bool tracked, analytics::GamePhase gamePhase, std::optional<std::string> userData)
        : SamplerBaseEventArgs(tracked)
        , GamePhase(gamePhase)
        , UserData(std::move(userData))
    {
    }
    // Written with its namespace because the member hides the type of the same name inside the
    // struct, as with Parameters above.
    analytics::GamePhase GamePhase;
    std::optional<std::string> UserData;
};

struct RecordedEventSamplerEventArgs : SamplerBaseEventArgs {
    RecordedEventSamplerEventArgs(bool tracked, analytics::GamePhase gamePhase, std::optional<std::string> userData,
        std::optional<std::string> eventName)
        : SamplerBaseEventArgs(tracked)
        , GamePhase(gamePhase)
        , UserData(std::move(userData))
        , EventName(std::move(eventName))
    {
    }
    analytics::GamePhase GamePhase;
    std::optional<std::string> UserData;
    std::optional<std::string> EventName;
};

// A new decision needs an argument type, a line here and a ShouldTrack method; the rest is
// generated.
#define ANALYTICS_SAMPLER_EVENTS(EVENT)                                                                                \
    EVENT(GameLanguage, GameLanguageSamplerEventArgs)                                                                  \
    EVENT(LevelUp, LevelUpSamplerEventArgs)                                                                            \
    EVENT(FtueCompleted, FtueCompletedSamplerEventArgs)                                                                \
    EVENT(TutorialCompleted, TutorialCompletedSamplerEventArgs)                                                        \
    EVENT(GameAction, GameActionSamplerEventArgs)                                                                      \
    EVENT(LocalNotification, LocalNotificationSamplerEventArgs)                                                        \
    EVENT(PushNotification, PushNotificationSamplerEventArgs)                                                          \
    EVENT(GameEconomyAction, GameEconomyActionSamplerEventArgs)                                                        \
    EVENT(TrackFrameTime, TrackFrameTimeSamplerEventArgs)                                                              \
    EVENT(RecordedEvent, RecordedEventSamplerEventArgs)

/// Lets code decide, event by event, whether the service reports it.
class AnalyticsSamplerBase {
public:
    virtual ~AnalyticsSamplerBase() = default;

// The TutorialCompleted line, for instance, becomes addTutorialCompleted() and
// removeTutorialCompleted(), both with handlers of TutorialCompletedSamplerEventArgs.
#define ANALYTICS_DECLARE_SAMPLER(Name, Args)                                                                          \
    virtual void add##Name(Handler<Args> handler) = 0;                                                                 \
    virtual void remove##Name(const Handler<Args>& handler) = 0;
    ANALYTICS_SAMPLER_EVENTS(ANALYTICS_DECLARE_SAMPLER)
#undef ANALYTICS_DECLARE_SAMPLER

    virtual bool DefaultTrackAll() const = 0;
    virtual void setDefaultTrackAll(bool value) = 0;
};

/// Without handlers every decision is the default. Handlers run in the order they were added, and the last one to set
/// Tracked wins. The service's hooks are raised whatever the decision.
class AnalyticsSampler : public AnalyticsSamplerBase {
public:
    AnalyticsSampler(AnalyticsServiceBase* sender, bool defaultTracked)
        : sender(sender)
    {
        // A virtual call in a constructor runs this class's own version, even if a derived class
        // overrides it.
        setDefaultTrackAll(defaultTracked);
    }

// Each pair works on the handler list named like the event, which is declared at the end of the
// class.
#define ANALYTICS_DEFINE_SAMPLER(Name, Args)                                                                           \
    void add##Name(Handler<Args> handler) override { Name.add(std::move(handler)); }                                   \
    void remove##Name(const Handler<Args>& handler) override { Name.remove(handler); }
    ANALYTICS_SAMPLER_EVENTS(ANALYTICS_DEFINE_SAMPLER)
#undef ANALYTICS_DEFINE_SAMPLER

    bool DefaultTrackAll() const override { return defaultTrackAll; }
    // Takes effect from the next decision on; one already under way has read the old value.
    void setDefaultTrackAll(bool value) override { defaultTrackAll = value; }

    bool ShouldTrackGameLanguage() { return decide<GameLanguageSamplerEventArgs>(GameLanguage); }
    bool ShouldTrackLevelUp() { return decide<LevelUpSamplerEventArgs>(LevelUp); }
    bool ShouldTrackFtueCompleted() { return decide<FtueCompletedSamplerEventArgs>(FtueCompleted); }
    bool ShouldTrackTutorialCompleted(Text tutorialName)
    {
        return decide<TutorialCompletedSamplerEventArgs>(TutorialCompleted, tutorialName);
    }
    bool ShouldTrackGameAction(Text gameAction, const Parameters& parameters)
    {
        return decide<GameActionSamplerEventArgs>(GameAction, gameAction, parameters);
    }
    bool ShouldTrackLocalNotification(Text templateName)
    {
        return decide<LocalNotificationSamplerEventArgs>(LocalNotification, templateName);
    }
    bool ShouldTrackPushNotification() { return decide<PushNotificationSamplerEventArgs>(PushNotification); }
    bool ShouldTrackGameEconomyAction(Text currency, Text categoryAndFeaturePath)
    {
        return decide<GameEconomyActionSamplerEventArgs>(GameEconomyAction, currency, categoryAndFeaturePath);
    }
    // Meant for every frame, so a handler added for it runs just as often and should be cheap.
    bool ShouldTrackFrameTime(GamePhase gamePhase, Text userData)
    {
        return decide<TrackFrameTimeSamplerEventArgs>(TrackFrameTime, gamePhase, userData);
    }
    /// Recorded events are always counted; nothing asks this.
    bool ShouldTrackRecordedEvent(GamePhase gamePhase, Text userData, Text eventName)
    {
        return decide<RecordedEventSamplerEventArgs>(RecordedEvent, gamePhase, userData, eventName);
    }

private:
    // Details are copied into the argument object only when a handler is there to read them.
    template <typename Args, typename... Details>
    bool decide(const HandlerList<Args>& handlers, const Details&... details)
    {
        // Read once at the start, so a handler that calls setDefaultTrackAll() doesn't change the
        // decision it takes part in.
        const bool tracked = defaultTrackAll;
        if (handlers.empty())
            return tracked;
        Args args(tracked, details...);
        handlers.raise(sender, args);
        // With a default of true, a first handler that sets false and a second that leaves Tracked
        // alone, the answer is false; had the second set true, it would be true.
        return args.Tracked;
    }

    // Borrowed and never deleted here; it is only passed on to the handlers.
    AnalyticsServiceBase* sender;

#define ANALYTICS_SAMPLER_LIST(Name, Args) HandlerList<Args> Name;
    ANALYTICS_SAMPLER_EVENTS(ANALYTICS_SAMPLER_LIST)
#undef ANALYTICS_SAMPLER_LIST

    bool defaultTrackAll = true;
};

} // namespace sdk::analytics
