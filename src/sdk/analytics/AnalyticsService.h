#pragma once

#include "sdk/analytics/AnalyticsHooks.h"
#include "sdk/analytics/AnalyticsSampler.h"
#include "sdk/analytics/facades/ExternalFacades.h"
#include "sdk/logging/LogArgument.h"
#include "sdk/util/IPreferences.h"

#include <array>
#include <map>
#include <tuple>
#include <unordered_set>

namespace sdk::analytics {

/// The analytics core: follows the app's life, its sessions, load and frame times, and its game events, and reports
/// them through the track facade (and the log facade, for measurements, when one is set). Main thread only.
///
/// A session outlives a killed app: its start, active-since and last-seen times are kept in the preferences, and the
/// next start either continues it (when it was seen less than 15 minutes ago) or reports its end.
class AnalyticsService : public AnalyticsServiceBase {
public:
    using TrackServiceBase = facades::TrackServiceBase;
    using LogServiceBase = facades::LogServiceBase;
    using Taxonomy = facades::Taxonomy;

    enum class GameState : int32_t {
        StartedApp = 0,
        ShutDownApp = 1,
        PausedApp = 2,
        ResumedApp = 3,
        StartedInteractive = 4,
        StoppedInteractive = 5,
    };

    enum class LoadType : int32_t { None = 0, ColdBoot = 1, AfterResume = 2, AfterStopInteractive = 3 };

    static constexpr const char* ClientVersion = "0.0.2";
    static constexpr DateTime ZeroUtcValue{};

    AnalyticsService(AnalyticsSettings settings, std::shared_ptr<TrackServiceBase> trackServiceFacade,
        std::shared_ptr<IPreferences> preferences);

    using AnalyticsServiceBase::DoTrackFrameTime;
    using AnalyticsServiceBase::OnGameAction;
    using AnalyticsServiceBase::OnGameEconomyAction;
    using AnalyticsServiceBase::OnStartInteractive;

    // Lifecycle and sessions.
    bool OnAppStarted() override;
    bool OnAppShutdown() override;
    bool OnAppPaused() override;
    bool OnAppResumed() override;
    bool OnHeartBeat() override;

    // User, device and locale.
    bool OnUserAuthenticated(Snid snid) override;
    bool OnSetGameLanguage(Text inGameLocale) override;
    bool OnRenewSession(bool isOffline) override;

    // Interactive phases and frame times.
    bool OnStartInteractive(Text userData) override;
    bool OnStopInteractive() override;
    bool DoTrackFrameTime(GamePhase phase, Text userData, double frameTimeInMs) override;

    // Recorded events.
    bool BeginRecordedEvent(Text eventName, RecordedEventId& eventId) override;
    bool EndRecordedEvent(RecordedEventId eventId) override;
    bool OnRecordedEvent(Text eventName, double eventDuration) override;

    // Purchases, economy, progress, game actions and notifications.
    bool OnSuccessfulPurchase(const std::shared_ptr<TransactionInfo>& transactionInfo, Text localCurrency,
        double priceInLocalCurrency, Text gameCurrency, double amountOfGameCurrencyPurchased) override;
    bool OnCrash(Text crashInfo) override;
    bool OnLevelUp(Text level) override;
    bool OnFtueCompleted() override;
    bool OnTutorialCompleted(Text tutorialName) override;
    bool OnUserRegistered(Snid snid) override;
    bool OnGameAction(Text gameAction, const Parameters& parameters) override;
    bool OnLocalNotificationScheduled(Text templateName, Text notificationId, DateTime utcDeliveryTime) override;
    bool OnLocalNotificationCanceled(Text templateName, Text notificationId) override;
    bool OnLocalNotificationClicked(Text templateName, Text notificationId) override;
    bool OnPushNotificationClicked(Text sendKey) override;
    bool OnGameEconomyAction(Text currency, Text categoryAndFeaturePath, GameEconomy gameEconomy, double amount,
        double balanceAfter, std::optional<double> paidAmountIfMixedSpend) override;

    const std::shared_ptr<analytics::AnalyticsHooks>& AnalyticsHooks() const { return hooks; }
    void setAnalyticsHooks(std::shared_ptr<analytics::AnalyticsHooks> value) { hooks = std::move(value); }
    const std::shared_ptr<analytics::AnalyticsSampler>& AnalyticsSampler() const { return sampler; }
    void setAnalyticsSampler(std::shared_ptr<analytics::AnalyticsSampler> value) { sampler = std::move(value); }

    /// The log facade of the measurements; without one they go to the track facade as counters.
    std::shared_ptr<LogServiceBase> LogServiceWrapper;

    const std::optional<std::string>& SessionId() const { return mSessionId; }

    /// When set, construction binds nothing to the acquisition library.
    static inline bool UnitTestMode = false;

    /// Replaceable clocks, for tests: the present in UTC, and a monotonic time.
    std::function<DateTime()> UtcNowFunction;
    std::function<TimeSpan()> ElapsedTimeFunction;

    bool EnableLoggerError = true;

    TimeSpan NewSessionAfterInactivityTimeSpan = TimeSpan::fromMinutes(15);
    TimeSpan AutoSaveEndSessionAfterTimeSpan = TimeSpan::fromMinutes(1);
    TimeSpan BetweenVisitLogTimeSpan = TimeSpan::fromHours(12);
    TimeSpan BetweenLanguageLogTimeSpan = TimeSpan::fromDays(7);
    TimeSpan BetweenNotificationLogTimeSpan = TimeSpan::fromDays(7);

    // Frame times.
    static constexpr int MaxFrameTimeStored = 250;
    static constexpr int FrameTime60C = 17;
    static constexpr int FrameTime30C = 34;
    static constexpr int FrameTime15C = 67;
    static constexpr float FrameTime60 = 1000.0f / 60;
    static constexpr float FrameTime30 = 1000.0f / 30;
    static constexpr float FrameTime15 = 1000.0f / 15;
    float FrameRateLimiterMultiplier = 2.0f;
    float CurrentFrameRateLimiter = 0;
    TimeSpan SendFpsToBackendForHighFrameRatesTimeSpan = TimeSpan::fromSeconds(60);
    TimeSpan SendFpsToBackendForLowFrameRatesTimeSpan = TimeSpan::fromSeconds(15);

    // Recorded events.
    TimeSpan DiscardRecordedEventTimeSpan = TimeSpan::fromMinutes(5);
    TimeSpan MaxRecordedEventTime = TimeSpan::fromMinutes(1);
    double RecordedEventTimePowerBase = 1.5;
    TimeSpan SendRecordedEventEveryTimeSpan = TimeSpan::fromSeconds(60);
    float SentRecordedEventLimiterMultiplier = 2.0f;
    float CurrentSentRecordedEventLimiter = 0;

    /// The phase's name, with "-" and the user data after it when there is any: "InGame-lobby".
    static std::string GetCurrentGamePhase(GamePhase phase, Text userData);
    static int32_t DateTimeToTimestampUtc(DateTime date);
    static DateTime TimestampToDateTimeUtc(int32_t timestamp);
    /// Null for a missing list, index or entry, and for an entry that is blank; otherwise the entry trimmed.
    static std::optional<std::string> GetSafeParameter(const Parameters& parameters, int index);
    static std::optional<std::string> GetSafeParameter(
        const std::vector<std::optional<std::string>>& parameters, int index);
    static Taxonomy GetLocalNotificationTaxonomy(Text templateName, Text notificationId);
    /// Whether the text looks like a locale such as "en-US" or "zh-Hant-TW". Nothing here asks it.
    static bool CheckLocale(Text locale);
    bool CheckCurrency(Text currency);
    int RecordedEventBucketSize();
    /// The bucket of a duration in milliseconds, and the duration clamped to the range that has buckets.
    int GetRecordedEventBucketIndex(double number, double& sanitizedNumber);
    int GetUnsafeRecordedEventBucketIndex(double number) const;

    // Preference keys.
    const std::string& PrefsPreviousStartUtcTimestampKey();
    const std::string& PrefsPreviousActiveUtcTimestampKey();
    const std::string& PrefsPreviousEndUtcTimestampKey();
    const std::string& PrefsPreviousSessionIdKey();
    const std::string& PrefsInstallKey();
    const std::string& PrefsLanguageKey();
    const std::string& PrefsNotificationKey();

    /// The histogram of one phase and user data.
    struct FrameKey {
        GamePhase Phase;
        std::string UserData;
        bool operator==(const FrameKey&) const = default;
        bool operator<(const FrameKey& other) const
        {
            return Phase != other.Phase ? Phase < other.Phase : UserData < other.UserData;
        }
    };

    struct FrameData {
        explicit FrameData(int bucketCount)
            : Buckets(bucketCount, 0)
        {
        }
        float MaxFrameTime = 0;
        std::vector<uint16_t> Buckets;
    };

    struct InitialRecordedEvent {
        GamePhase Phase;
        std::string UserData;
        std::string EventName;
        TimeSpan BeginTime;
    };

    struct RecordedEventKey {
        explicit RecordedEventKey(const InitialRecordedEvent& event)
            : Phase(event.Phase)
            , UserData(event.UserData)
            , EventName(event.EventName)
        {
        }
        RecordedEventKey(GamePhase phase, std::string userData, std::string eventName)
            : Phase(phase)
            , UserData(std::move(userData))
            , EventName(std::move(eventName))
        {
        }
        GamePhase Phase;
        std::string UserData;
        std::string EventName;
        bool operator==(const RecordedEventKey&) const = default;
        bool operator<(const RecordedEventKey& other) const
        {
            return std::tie(Phase, UserData, EventName) < std::tie(other.Phase, other.UserData, other.EventName);
        }
    };

    struct RecordedEventSamples {
        explicit RecordedEventSamples(int bucketCount)
            : Buckets(bucketCount, 0)
            , TotalPerBucket(bucketCount, 0.0f)
        {
        }
        float MaxTime = 0;
        std::vector<uint16_t> Buckets;
        std::vector<float> TotalPerBucket;
    };

    std::map<FrameKey, FrameData> TotalFrameTimes;

protected:
    bool CheckStarted(const std::string& methodName);
    void LogError(const std::string& errorText);
    void LogError(const std::string& errorText, const std::vector<LogArgument>& parameters);
    void ChangeState(GameState state);
    DateTime UtcNow();
    TimeSpan ElapsedTime();
    static DateTime GetUtcNowDefaultFunction();
    static TimeSpan GetElapsedTimeDefaultFunction();

    void OnSessionStart(bool coldStart);
    void OnSessionEnd(bool normalClose, DateTime startSessionUtc, DateTime activeSessionUtc, DateTime endSessionUtc,
        const std::optional<std::string>& sessionId);
    void RecordPotentialEndOfSession(DateTime startSessionUtc, DateTime activeSessionUtc, DateTime endSessionUtc);
    void RemovePotentialEndOfSesssion();
    bool InternalHeartBeat(bool raiseEvent);
    bool InternalOnAppPaused();
    bool InternalOnAppResumed();
    std::string GetPrefsKey(const std::string& subKey) const;

    void LogVisit();
    void LogSku();
    void LogAssociate();
    void LogDeviceIdentifiers(const std::string& environment);
    void LogDeviceIdentifier(const std::string& deviceIdCategory, const std::string& deviceId,
        const std::string& limitAdTracking, const std::string& environment);
    std::string IsAdTrackingLimited() const;
    std::string GetOSLocale() const;

    bool InternalDoTrackFrameTime(GamePhase phase, Text userData, double frameTimeInMs);
    bool InternalDoTrackFrameTime(double frameTimeInMs);
    void CalculateFrameTimesAndSend();
    void CalculateFrameTimesAndSend(const FrameKey& frameKey, FrameData& frameData);
    void FillBuilder(facades::LogBuilderBase& builder, GamePhase gamePhase, Text userData) const;
    void FillBuilder(facades::LogBuilderBase& builder) const;
    void reportLoadTime(Text userData);

    void AddRecordedEvent(const RecordedEventKey& key, double duration);
    void CalculateRecordedEventsAndSend();
    void CalculateRecordedEventTimesAndSend(const RecordedEventKey& key, RecordedEventSamples& eventSamples);

    bool RetrieveCategories(Text categoryPath, std::optional<std::string>& kingdom, std::optional<std::string>& phylum,
        std::optional<std::string>& clazz, std::optional<std::string>& family);

private:
    const std::string& cachedKey(std::optional<std::string>& cache, const char* subKey);

    AnalyticsSettings mInitSettings;
    std::shared_ptr<TrackServiceBase> mTrackServiceFacade;
    std::shared_ptr<IPreferences> mPreferences;
    std::shared_ptr<analytics::AnalyticsHooks> hooks;
    std::shared_ptr<analytics::AnalyticsSampler> sampler;
    std::unique_ptr<AutoTrack> mAutoTrack;

    static inline std::optional<double> mStopwatch;
    static inline std::string mCachedDeviceModel;
    static inline ClientId mCachedClientId = ClientId::Unknown;
    static inline double mCachedDeviceMemoryMB = 0;
    static inline std::string mCachedCarrierName;
    static inline const Parameters NoParameters = std::make_shared<std::vector<std::optional<std::string>>>();
    static constexpr char AtArray[] = {'@'};
    static constexpr char SlashArray[] = {'/'};

    bool mHasStarted = false;
    bool mAppPaused = false;
    GameState mLastState = GameState::StartedApp;
    DateTime mLastStateTimeUtc = ZeroUtcValue;
    std::optional<std::string> mSessionId;
    DateTime mStartSessionUtc = ZeroUtcValue;
    DateTime mActiveSessionUtc = ZeroUtcValue;
    DateTime mEndSessionUtc = ZeroUtcValue;
    bool mIsOffline = false;

    std::optional<std::string> mCachedPrefsPreviousStartUtcTimestampKey;
    std::optional<std::string> mCachedPrefsPreviousActiveUtcTimestampKey;
    std::optional<std::string> mCachedPrefsPreviousEndUtcTimestampKey;
    std::optional<std::string> mCachedPrefsPreviousSessionIdKey;
    std::optional<std::string> mCachedPrefsInstallKey;
    std::optional<std::string> mCachedPrefsLanguageKey;
    std::optional<std::string> mCachedPrefsNotificationKey;

    std::optional<Snid> mAuthenticatedSnid;
    bool mSkuLogged = false;
    DateTime mLastDAUTimeUtc = ZeroUtcValue;

    LoadType mLoadType = LoadType::ColdBoot;
    double mLoadTimeAccumulatedInSeconds = -1.0;
    DateTime mLastStartLoadTimeUtc = ZeroUtcValue;
    bool mIsAppInteractive = false;
    bool mAfterStartInteractive = false;
    GamePhase mCurrentGamePhase = GamePhase::InGame;
    std::string mCurrentUserData;
    int mNumberOfPerfSamples = 0;
    double mAccumulatedFrameTime = 0;
    DateTime mLastTimeSentFpsUtc = ZeroUtcValue;
    float mLowFrameRateInMs = FrameTime15;

    uint32_t mNextEventId = RecordedEventId::FirstValidEventId;
    std::map<RecordedEventId, InitialRecordedEvent> mBegunRecordedEvents;
    std::map<RecordedEventKey, RecordedEventSamples> mRecordedEventSamples;
    int CachedRecordedEventBucketSize = 0;
    DateTime mLastTimeSentRecordedEventUtc = ZeroUtcValue;

    std::optional<std::unordered_set<std::string>> IsoCurrencies;
};

ENUM_NAMES(AnalyticsService::GameState, StartedApp, ShutDownApp, PausedApp, ResumedApp, StartedInteractive,
    StoppedInteractive);
ENUM_NAMES(AnalyticsService::LoadType, None, ColdBoot, AfterResume, AfterStopInteractive);

} // namespace sdk::analytics
