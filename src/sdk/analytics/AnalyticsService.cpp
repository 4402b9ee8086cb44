#include "sdk/analytics/AnalyticsService.h"

#include "platform/base/SecureRandom.h"
#include "platform/base/SystemClock.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/useracquisition/Tracker.h"

#include <algorithm>
#include <climits>

namespace sdk::analytics {

namespace {

using Logged = Log<AnalyticsService>;

/// Whole seconds between two times, truncated and kept within 32 bits.
int32_t wholeSeconds(DateTime from, DateTime to)
{
    const int64_t seconds = (to - from).ticks() / TimeSpan::ticksPerSecond;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

} // namespace

AnalyticsService::AnalyticsService(AnalyticsSettings settings, std::shared_ptr<TrackServiceBase> trackServiceFacade,
    std::shared_ptr<IPreferences> preferences)
    : mInitSettings(std::move(settings))
{
    Logged::Trace("Analytics Core service constructed.");
    mTrackServiceFacade = std::move(trackServiceFacade);
    mPreferences = std::move(preferences);
    hooks = std::make_shared<analytics::AnalyticsHooks>(this);
    sampler = std::make_shared<analytics::AnalyticsSampler>(this, mInitSettings.TrackAll);

    mCachedDeviceModel = DeviceInfo::DeviceModel();
    mCachedClientId = DeviceInfo::ClientId();
    mCachedDeviceMemoryMB = DeviceInfo::DeviceMemoryMB();
    mCachedCarrierName = DeviceInfo::CarrierName();

    if (!UnitTestMode)
        useracquisition::UserAcquisitionBridge::Bind(*hooks);
}

// ---- Checks, clocks and keys

bool AnalyticsService::CheckStarted(const std::string& methodName)
{
    if (mHasStarted)
        return true;
    if (EnableLoggerError)
        Logged::Error("{0}() has been called before OnAppStarted().", methodName);
    return false;
}

void AnalyticsService::LogError(const std::string& errorText)
{
    if (EnableLoggerError)
        Logged::Instance().ErrorParams(errorText, {});
}

void AnalyticsService::LogError(const std::string& errorText, const std::vector<LogArgument>& parameters)
{
    if (EnableLoggerError)
        Logged::Instance().ErrorParams(errorText, parameters);
}

void AnalyticsService::ChangeState(GameState state)
{
    mLastState = state;
    mLastStateTimeUtc = UtcNow();
}

DateTime AnalyticsService::UtcNow()
{
    if (!UtcNowFunction)
        UtcNowFunction = GetUtcNowDefaultFunction;
    return UtcNowFunction();
}

TimeSpan AnalyticsService::ElapsedTime()
{
    if (!ElapsedTimeFunction)
        ElapsedTimeFunction = GetElapsedTimeDefaultFunction;
    return ElapsedTimeFunction();
}

DateTime AnalyticsService::GetUtcNowDefaultFunction()
{
    return TimeUtil::CurrentDateTime();
}

TimeSpan AnalyticsService::GetElapsedTimeDefaultFunction()
{
    if (!mStopwatch)
        mStopwatch = platform::monotonicSeconds();
    return TimeSpan::fromSeconds(platform::monotonicSeconds() - *mStopwatch);
}

int32_t AnalyticsService::DateTimeToTimestampUtc(DateTime date)
{
    return date == ZeroUtcValue ? 0 : static_cast<int32_t>(TimeUtil::DateTimeToTimestamp(date));
}

DateTime AnalyticsService::TimestampToDateTimeUtc(int32_t timestamp)
{
    return timestamp == 0 ? ZeroUtcValue
                          : TimeUtil::Epoch() + TimeSpan::fromTicks(timestamp * TimeSpan::ticksPerSecond);
}

std::string AnalyticsService::GetPrefsKey(const std::string& subKey) const
{
    return "Qorvex_Metrics_Analytics_" + subKey + "_" + mInitSettings.AppId;
}

const std::string& AnalyticsService::cachedKey(std::optional<std::string>& cache, const char* subKey)
{
    if (!cache)
        cache = GetPrefsKey(subKey);
    return *cache;
}

const std::string& AnalyticsService::PrefsPreviousStartUtcTimestampKey()
{
    return cachedKey(mCachedPrefsPreviousStartUtcTimestampKey, "previous_start_utc_timestamp");
}

const std::string& AnalyticsService::PrefsPreviousActiveUtcTimestampKey()
{
    return cachedKey(mCachedPrefsPreviousActiveUtcTimestampKey, "previous_active_utc_timestamp");
}

const std::string& AnalyticsService::PrefsPreviousEndUtcTimestampKey()
{
    return cachedKey(mCachedPrefsPreviousEndUtcTimestampKey, "previous_end_utc_timestamp");
}

const std::string& AnalyticsService::PrefsPreviousSessionIdKey()
{
    return cachedKey(mCachedPrefsPreviousSessionIdKey, "previous_session_id");
}

const std::string& AnalyticsService::PrefsInstallKey()
{
    return cachedKey(mCachedPrefsInstallKey, "installed");
}

const std::string& AnalyticsService::PrefsLanguageKey()
{
    return cachedKey(mCachedPrefsLanguageKey, "language_utc_timestamp");
}

const std::string& AnalyticsService::PrefsNotificationKey()
{
    return cachedKey(mCachedPrefsNotificationKey, "notification");
}

// ---- Lifecycle

bool AnalyticsService::OnAppStarted()
{
    Logged::Trace("Analytics Core service: OnAppStarted()");
    if (mHasStarted) {
        LogError("OnAppStarted() has been called twice.");
        return false;
    }

    mLoadTimeAccumulatedInSeconds = 0;
    ChangeState(GameState::StartedApp);
    mHasStarted = true;
    const DateTime now = UtcNow();

    bool continued = false;
    const int32_t storedEnd = mPreferences->GetInt(PrefsPreviousEndUtcTimestampKey(), 0);
    if (storedEnd != 0) {
        const int32_t storedStart = mPreferences->GetInt(PrefsPreviousStartUtcTimestampKey(), 0);
        const int32_t storedActive = mPreferences->GetInt(PrefsPreviousActiveUtcTimestampKey(), 0);
        const std::string storedId = mPreferences->GetString(PrefsPreviousSessionIdKey(), "");
        if (storedId.empty()) {
            RemovePotentialEndOfSesssion();
        } else {
            const DateTime start = TimestampToDateTimeUtc(storedStart);
            const DateTime active = TimestampToDateTimeUtc(storedActive);
            const DateTime end = TimestampToDateTimeUtc(storedEnd);
            if (storedStart != 0 && storedStart < storedEnd && now < end + NewSessionAfterInactivityTimeSpan) {
                mStartSessionUtc = start;
                mActiveSessionUtc = active;
                mEndSessionUtc = now;
                mSessionId = storedId;
                RemovePotentialEndOfSesssion();
                continued = true;
            } else {
                OnSessionEnd(false, start, active, end, storedId);
                RemovePotentialEndOfSesssion();
            }
        }
    }
    if (!continued)
        OnSessionStart(true);

    mLoadTimeAccumulatedInSeconds = 0;
    CurrentFrameRateLimiter = 1.0f;
    CurrentSentRecordedEventLimiter = 1.0f;
    mLastTimeSentRecordedEventUtc = now;
    mLastTimeSentFpsUtc = now;
    mLastStartLoadTimeUtc = now;
    mLoadType = LoadType::ColdBoot;
    mAutoTrack = AutoTrack::Create(*this);

    hooks->RaiseAppStarted();
    return true;
}

void AnalyticsService::OnSessionStart(bool coldStart)
{
    mSessionId = platform::newGuid();
    mStartSessionUtc = UtcNow();
    mTrackServiceFacade->LogCount("session", 1,
        Taxonomy(Taxonomy::UseNamedParameters, "started", coldStart ? "cold_start" : "warm_start"), mSessionId,
        nullptr);
}

void AnalyticsService::OnSessionEnd(bool normalClose, DateTime startSessionUtc, DateTime activeSessionUtc,
    DateTime endSessionUtc, const std::optional<std::string>& sessionId)
{
    mTrackServiceFacade->LogCount("session", wholeSeconds(startSessionUtc, endSessionUtc),
        Taxonomy(Taxonomy::UseNamedParameters, "ended", normalClose ? "cold_close" : "background"), endSessionUtc,
        sessionId, nullptr);
    Taxonomy taxonomy;
    taxonomy.Family = mIsOffline ? "offline" : "online";
    mTrackServiceFacade->LogSession(startSessionUtc, endSessionUtc, activeSessionUtc, taxonomy, sessionId, nullptr);
}

void AnalyticsService::RecordPotentialEndOfSession(
    DateTime startSessionUtc, DateTime activeSessionUtc, DateTime endSessionUtc)
{
    mPreferences->SetInt(PrefsPreviousStartUtcTimestampKey(), DateTimeToTimestampUtc(startSessionUtc));
    mPreferences->SetInt(PrefsPreviousActiveUtcTimestampKey(), DateTimeToTimestampUtc(activeSessionUtc));
    mPreferences->SetInt(PrefsPreviousEndUtcTimestampKey(), DateTimeToTimestampUtc(endSessionUtc));
    mPreferences->SetString(PrefsPreviousSessionIdKey(), mSessionId.value_or(""));
}

void AnalyticsService::RemovePotentialEndOfSesssion()
{
    mPreferences->DeleteKey(PrefsPreviousStartUtcTimestampKey());
    mPreferences->DeleteKey(PrefsPreviousActiveUtcTimestampKey());
    mPreferences->DeleteKey(PrefsPreviousEndUtcTimestampKey());
    mPreferences->DeleteKey(PrefsPreviousSessionIdKey());
}

bool AnalyticsService::InternalHeartBeat(bool raiseEvent)
{
    const int32_t storedEnd = mPreferences->GetInt(PrefsPreviousEndUtcTimestampKey(), 0);
    const DateTime now = UtcNow();
    if (storedEnd + AutoSaveEndSessionAfterTimeSpan.totalSeconds() <= DateTimeToTimestampUtc(now))
        RecordPotentialEndOfSession(mStartSessionUtc, mActiveSessionUtc, now);

    if (!mBegunRecordedEvents.empty()) {
        std::vector<RecordedEventId> stale;
        for (const auto& [id, event] : mBegunRecordedEvents) {
            if (event.BeginTime + DiscardRecordedEventTimeSpan > ElapsedTime())
                break;
            stale.push_back(id);
        }
        for (const RecordedEventId id : stale) {
            const InitialRecordedEvent event = mBegunRecordedEvents.at(id);
            mBegunRecordedEvents.erase(id);
            Logged::Warn(
                "Recorded event '{0}' was begun but not ended after {1} seconds. Presumed leaking. Discarding.",
                event.EventName, DiscardRecordedEventTimeSpan.totalSeconds());
            hooks->RaiseDiscardedRecordedEvent(event.Phase, event.UserData, event.EventName);
        }
    }

    if (raiseEvent)
        hooks->RaiseHeartBeat();
    return true;
}

bool AnalyticsService::OnHeartBeat()
{
    if (!CheckStarted("OnHeartBeat"))
        return false;
    InternalHeartBeat(true);
    return true;
}

bool AnalyticsService::OnAppPaused()
{
    Logged::Trace("Analytics Core service: OnAppPaused()");
    return mHasStarted && InternalOnAppPaused();
}

bool AnalyticsService::InternalOnAppPaused()
{
    if (mAppPaused) {
        Logged::Trace("OnAppPaused() has been called twice.");
        return false;
    }
    const DateTime now = UtcNow();
    if (mLoadType != LoadType::None)
        mLoadTimeAccumulatedInSeconds += (now - mLastStartLoadTimeUtc).totalSeconds();
    ChangeState(GameState::PausedApp);
    mAppPaused = true;
    RecordPotentialEndOfSession(mStartSessionUtc, mActiveSessionUtc, now);
    hooks->RaiseAppPaused();
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnAppResumed()
{
    Logged::Trace("Analytics Core service: OnAppResumed()");
    return mHasStarted && InternalOnAppResumed();
}

bool AnalyticsService::InternalOnAppResumed()
{
    if (!mAppPaused) {
        Logged::Trace("OnAppResumed() has been called, but OnAppPaused() was not called.");
        return false;
    }
    RemovePotentialEndOfSesssion();
    const DateTime now = UtcNow();

    if (mLoadType != LoadType::None) {
        mLastStartLoadTimeUtc = now;
    } else {
        mLoadTimeAccumulatedInSeconds = 0;
        mLastStartLoadTimeUtc = now;
        mLoadType = LoadType::AfterResume;
    }

    if (mLastStateTimeUtc + NewSessionAfterInactivityTimeSpan <= now) {
        OnSessionEnd(false, mStartSessionUtc, mActiveSessionUtc, mLastStateTimeUtc, mSessionId);
        OnSessionStart(false);
    } else {
        RecordPotentialEndOfSession(mStartSessionUtc, mActiveSessionUtc, now);
    }

    ChangeState(GameState::ResumedApp);
    mAppPaused = false;
    LogVisit();
    hooks->RaiseAppResumed();
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnAppShutdown()
{
    Logged::Trace("Analytics Core service: OnAppShutdown()");
    if (!CheckStarted("OnAppShutdown"))
        return false;
    InternalHeartBeat(false);
    ChangeState(GameState::ShutDownApp);
    mEndSessionUtc = UtcNow();
    OnSessionEnd(true, mStartSessionUtc, mActiveSessionUtc, mEndSessionUtc, mSessionId);
    RemovePotentialEndOfSesssion();
    mHasStarted = false;
    mSessionId = "##ERROR##";
    if (mAutoTrack) {
        mAutoTrack->Dispose();
        mAutoTrack.reset();
    }
    hooks->RaiseAppShutdown();
    return true;
}

} // namespace sdk::analytics
