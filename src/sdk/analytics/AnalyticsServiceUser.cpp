// The analytics service's reports of who plays and on what: network, install, visits, device, screen and locale.

#include "platform/base/EnumNames.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/engine/ScreenInfo.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"

#include <cmath>

namespace sdk::analytics {

namespace {

using Logged = Log<AnalyticsService>;

// Integer division drops the fraction, so a span of 1.9 seconds counts as 1. The result has the
// same unit and type as the timestamps kept in the preferences, so the two can be added.
int32_t wholeSeconds(TimeSpan span)
{
    return static_cast<int32_t>(span.ticks() / TimeSpan::ticksPerSecond);
}

// Gives a label for a three-state answer; a state that is neither True nor False is reported as
// "unknown" instead of being counted as a refusal.
const char* notificationState(TriState state, const char* whenTrue, const char* whenFalse)
{
    switch (state) {
    case TriState::True:
        return whenTrue;
    case TriState::False:
        return whenFalse;
    default:
        return "unknown";
    }
}

} // namespace

// Succeeds once per service object: a second call is logged as an error and changes nothing. The
// install, language and notification marks are stored by the callbacks handed to the facade, not
// here, so a report whose callback has not run is still due at the next authentication.
bool AnalyticsService::OnUserAuthenticated(Snid snid)
{
    Logged::Trace("Analytics Core service: OnUserAuthenticated('{0}')", platform::enumName(snid));
    if (!CheckStarted("OnUserAuthenticated"))
        return false;
    if (mAuthenticatedSnid) {
        LogError("OnUserAuthenticated() has been called twice.");
        return false;
    }
    // Must be set before LogVisit, which names the visit's network from it. OnRenewSession also
    // refuses to work until it is set.
    mAuthenticatedSnid = snid;

    // The callbacks hold the preferences weakly and copy their key, so they neither keep the store
    // alive nor touch this service; if the store is gone, the mark is dropped.
    const std::weak_ptr<IPreferences> preferences = mPreferences;
    if (mPreferences->GetInt(PrefsInstallKey(), 0) == 0) {
        mTrackServiceFacade->LogInstall(platform::enumName(snid), [preferences, key = PrefsInstallKey()] {
            if (const auto store = preferences.lock())
                store->SetInt(key, 1);
        });
    }

    LogVisit();

    // One timestamp serves both checks below and is what their callbacks store, so the next
    // interval counts from this moment and not from when a callback runs.
    const int32_t authenticatedAt = DateTimeToTimestampUtc(UtcNow());
    // A missing mark reads as 0, which makes the first report due. With an interval of 100 seconds
    // and a mark of 1000, the next report is due from 1100 on, that second included.
    if (mPreferences->GetInt(PrefsLanguageKey(), 0) + wholeSeconds(BetweenLanguageLogTimeSpan) <= authenticatedAt) {
        mTrackServiceFacade->LogLanguage(GetOSLocale(), false, Taxonomy(Taxonomy::UseNamedParameters, "os_locale"),
            [preferences, key = PrefsLanguageKey(), authenticatedAt] {
                if (const auto store = preferences.lock())
                    store->SetInt(key, authenticatedAt);
            });
    }

    LogSku();

    // The same interval rule as for the language, with a mark of its own, so either report can be
    // due without the other.
    if (mPreferences->GetInt(PrefsNotificationKey(), 0) + wholeSeconds(BetweenNotificationLogTimeSpan)
        <= authenticatedAt) {
        const char* remote = notificationState(DeviceInfo::AreRemoteNotificationsEnabled(), "enabled", "disabled");
        const char* displayed = notificationState(DeviceInfo::AreNotificationsDisplayed(), "displayed", "hidden");
        mTrackServiceFacade->LogCount("notification", 1,
            Taxonomy(Taxonomy::UseNamedParameters, "game", "push_notif", "all", remote, displayed), mSessionId,
            [preferences, key = PrefsNotificationKey(), authenticatedAt] {
                if (const auto store = preferences.lock())
                    store->SetInt(key, authenticatedAt);
            });
    }

    LogAssociate();

    // Observers are told after the reports above have been handed over, and the heartbeat comes
    // last.
    hooks->RaiseUserAuthenticated(snid);
    InternalHeartBeat(false);
    return true;
}

// Limits visits by a time held in memory, not in the preferences, and moves it on as soon as the
// facade has been called, without waiting for a callback.
void AnalyticsService::LogVisit()
{
    const DateTime now = UtcNow();
    // The comparison is strict, so a visit exactly one interval after the last is reported.
    if (mLastDAUTimeUtc + BetweenVisitLogTimeSpan > now)
        return;
    mTrackServiceFacade->LogVisit(
        mAuthenticatedSnid ? platform::enumName(*mAuthenticatedSnid) : std::string(), mAfterStartInteractive, nullptr);
    mLastDAUTimeUtc = now;
}

// Reports the device and app version once per service object; the flag is set without waiting for
// a callback.
void AnalyticsService::LogSku()
{
    if (mSkuLogged)
        return;
    mTrackServiceFacade->LogCount("sku", 1,
        Taxonomy(Taxonomy::UseNamedParameters, mInitSettings.AppVersion, DeviceInfo::OperatingSystem(),
            mCachedDeviceModel, mCachedCarrierName, DeviceInfo::ConnectionType()),
        std::nullopt, nullptr);
    mSkuLogged = true;
}

void AnalyticsService::LogAssociate()
{
    LogDeviceIdentifiers(platform::enumName(mInitSettings.Environment));

    Taxonomy screen;
    // A screen of 1080 by 1920 is reported as "1080*1920".
    screen.Class = std::to_string(ScreenInfo::Width()) + "*" + std::to_string(ScreenInfo::Height());
    // Cuts the fraction off without rounding, so 420.8 becomes "420".
    screen.Family = std::to_string(static_cast<int>(std::trunc(ScreenInfo::Dpi())));
    mTrackServiceFacade->LogAssociate("screen_details", "", screen, nullptr);

    Taxonomy deviceName;
    deviceName.Genus = DeviceInfo::DeviceName();
    mTrackServiceFacade->LogCount("device_name", 1, deviceName, std::nullopt, nullptr);
}

void AnalyticsService::LogDeviceIdentifiers(const std::string& environment)
{
    // Asked once, so both identifiers carry the same answer.
    const std::string limitAdTracking = IsAdTrackingLimited();
    LogDeviceIdentifier("Android_id", DeviceInfo::AndroidId(), limitAdTracking, environment);
    LogDeviceIdentifier("Google_aid", DeviceInfo::GoogleAdvertisingId(), limitAdTracking, environment);
}

void AnalyticsService::LogDeviceIdentifier(const std::string& deviceIdCategory, const std::string& deviceId,
    const std::string& limitAdTracking, const std::string& environment)
{
    mTrackServiceFacade->LogAssociate("unique_device_identifier", deviceId,
        Taxonomy(Taxonomy::UseNamedParameters, limitAdTracking, ClientVersion, environment, deviceIdCategory, "Client"),
        nullptr);
}

// Turns the question round: the device says whether tracking is enabled, the report says whether
// it is limited. Enabled therefore gives "false", and an undecided answer stays "unknown".
std::string AnalyticsService::IsAdTrackingLimited() const
{
    switch (DeviceInfo::IsAdTrackingEnabled()) {
    case TriState::True:
        return "false";
    case TriState::False:
        return "true";
    default:
        return "unknown";
    }
}

std::string AnalyticsService::GetOSLocale() const
{
    return DeviceInfo::LocaleCode();
}

// Checks lengths and dashes, not letters: two or three characters, a dash, two more, then
// optionally a dash and three to eight more. "en-US" and "zh-TW-Hant" pass; "e-US" and "en-USA" do
// not.
bool AnalyticsService::CheckLocale(Text locale)
{
    if (!locale)
        return false;
    const std::string& text = *locale;
    const size_t dash = text.find('-');
    // A text without a dash fails here too, since find then returns npos.
    if (dash != 2 && dash != 3)
        return false;
    if (text.size() == dash + 3)
        return true;
    // The size is tested first, which keeps the index in range. For "zh-TW-Hant" the dash is at 2,
    // the size 10 lies between 9 and 14, and position 5 holds the second dash.
    return text.size() >= dash + 7 && text.size() <= dash + 12 && text[dash + 3] == '-';
}

// Needs a started service but no authenticated user.
bool AnalyticsService::OnSetGameLanguage(Text inGameLocale)
{
    Logged::Trace("Analytics Core service: OnSetGameLanguage('{0}')", inGameLocale);
    if (!CheckStarted("OnSetGameLanguage"))
        return false;
    if (!inGameLocale || inGameLocale->empty()) {
        LogError("OnSetGameLanguage() has been called with an empty or null inGameLocale.");
        return false;
    }
    // The sampler decides about the report alone; the hook and the heartbeat follow either way.
    if (sampler->ShouldTrackGameLanguage())
        mTrackServiceFacade->LogLanguage(
            inGameLocale, true, Taxonomy(Taxonomy::UseNamedParameters, "game_locale"), nullptr);
    hooks->RaiseSetGameLanguage(inGameLocale);
    InternalHeartBeat(false);
    return true;
}

// Closes the running session and opens the next at the same instant, so no time falls between
// them. It needs an earlier OnUserAuthenticated.
bool AnalyticsService::OnRenewSession(bool isOffline)
{
    Logged::Trace("Analytics Core service: OnRenewSession('{0}')", isOffline);
    if (!CheckStarted("OnRenewSession"))
        return false;
    if (!mAuthenticatedSnid) {
        LogError("OnRenewSession() has been called without calling OnUserAuthenticated() first.");
        return false;
    }
    const DateTime now = UtcNow();
    mEndSessionUtc = now;
    // Must run before the fields are overwritten below, because it is given the old session's
    // start, activity and id.
    OnSessionEnd(true, mStartSessionUtc, mActiveSessionUtc, mEndSessionUtc, mSessionId);

    mStartSessionUtc = now;
    // Clears the end just written for the old session, so that it does not carry over into the new
    // one.
    mEndSessionUtc = ZeroUtcValue;
    mIsOffline = isOffline;
    OnSessionStart(false);
    mActiveSessionUtc = mStartSessionUtc;
    RecordPotentialEndOfSession(mStartSessionUtc, mStartSessionUtc, now);

    hooks->RaiseRenewSession(isOffline);
    InternalHeartBeat(false);
    return true;
}

} // namespace sdk::analytics
