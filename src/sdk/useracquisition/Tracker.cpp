#include "sdk/useracquisition/Tracker.h"

#include "platform/base/Reset.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/logging/Logger.h"
#include "sdk/useracquisition/AdjustTracker.h"
#include "services/identity/PlayerIdentity.h"

#include <charconv>

namespace sdk::useracquisition {

namespace {

using TLog = Log<TrackerLog>;

constexpr const char* notInitialized = "Tracker not initialized. Please call Tracker.Initialize method before other "
                                       "methods.";

template <typename E>
std::optional<E> convert(const std::string& name, const char* target)
{
    if (name.empty()) {
        TLog::Error("Conversion to {0} failed: SnId is null or empty.", target);
        return std::nullopt;
    }
    if (const std::optional<E> value = platform::enumFromName<E>(name))
        return value;
    TLog::Error("Conversion to {0} failed: {1} is an invalid registration method.", target, name);
    return std::nullopt;
}

void forgetTrackers()
{
    Tracker::resetStaticClassData();
}

} // namespace

REGISTER_SHUTDOWN(forgetTrackers);

bool Tracker::Initialize(const InitializationOptions& given)
{
    TLog::Trace("Entering Initialize.");
    if (isInitialized) {
        TLog::Error("Tracker is already initialized. Please call Tracker.TearDown to initialize it again with new "
                    "initialization parameters.");
        return false;
    }
    const std::shared_ptr<InitializationOptions> copy = given.DeepClone();
    return start(copy, {std::make_shared<AdjustTracker>(copy->Adjust.get())}, true);
}

bool Tracker::Initialize(
    std::shared_ptr<InitializationOptions> given, const std::vector<std::shared_ptr<TrackerBase>>& trackerArray)
{
    TLog::Trace("Entering Initialize.");
    if (isInitialized) {
        TLog::Error("Tracker is already initialized. Please call Tracker.TearDown to initialize it again with new "
                    "initialization parameters.");
        return false;
    }
    std::vector<std::shared_ptr<TrackerBase>> present;
    for (const auto& tracker : trackerArray) {
        if (tracker)
            present.push_back(tracker);
    }
    return start(given, std::move(present), false);
}

bool Tracker::start(const std::shared_ptr<InitializationOptions>& given,
    std::vector<std::shared_ptr<TrackerBase>> trackerArray, bool logsSuccessAsInfo)
{
    options = given;
    if (!IsValidQID(options->QID))
        TLog::Error("Invalid QID: {0}.", options->QID);
    trackerList = std::move(trackerArray);
    hasTrackerList = true;
    bool isStarted = true;
    for (const auto& tracker : trackerList)
        isStarted = tracker->Initialize(options) && isStarted;
    if (isStarted) {
        if (logsSuccessAsInfo)
            TLog::Info("Initialization successful.");
        else
            TLog::Debug("Initialization successful.");
    }
    isInitialized = true;
    const TrackerParameters version{{TrackerParameterKeys::SDKVersion, PackageInfo::PackageVersion}};
    TrackInternalEvent(TrackerEvent::AppOpen, &version);
    CheckGameUpdated();
    return isStarted;
}

bool Tracker::TearDown()
{
    TLog::Trace("Attempting to tear down trackers.");
    if (!isInitialized) {
        TLog::Error(notInitialized);
        return false;
    }
    bool isDown = true;
    for (const auto& tracker : trackerList)
        isDown = tracker->TearDown() && isDown;
    options.reset();
    isInitialized = false;
    if (isDown)
        TLog::Debug("TearDown successful.");
    else
        TLog::Error("TearDown unsuccessful.");
    return isDown;
}

bool Tracker::OnApplicationPaused()
{
    TLog::Trace("Attempting to handle application pause.");
    if (!isInitialized)
        return false;
    for (const auto& tracker : trackerList)
        tracker->OnApplicationPaused();
    TLog::Debug("OnApplicationPaused call successful.");
    return true;
}

bool Tracker::OnApplicationResumed()
{
    TLog::Trace("Attempting to handle application resume.");
    if (!isInitialized)
        return false;
    for (const auto& tracker : trackerList)
        tracker->OnApplicationResumed();
    TLog::Debug("OnApplicationResumed call successful.");
    return true;
}

bool Tracker::sendReport(bool isSent, const char* successLine, const char* failureLine)
{
    if (isSent)
        TLog::Debug(successLine);
    else
        TLog::Error(failureLine);
    return isSent;
}

bool Tracker::OnFTUECompleted()
{
    TLog::Trace("Attempting to track FTUE completion.");
    return sendReport(
        TrackInternalEvent(TrackerEvent::FTUEComplete), "OnFTUECompleted call successful.", "OnFTUECompleted failed.");
}

bool Tracker::OnLeveledUp(const std::string& level)
{
    TLog::Trace("Attempting to track level up{0}", level.empty() ? std::string(".") : " to " + level + ".");
    const TrackerParameters parameters{{TrackerParameterKeys::NewLevel, level}};
    return sendReport(TrackInternalEvent(TrackerEvent::LeveledUp, &parameters), "OnLeveledUp call successful.",
        "OnLeveledUp call failed.");
}

bool Tracker::OnTutorialCompleted(const std::string& tutorialIdentifier)
{
    TLog::Trace("Attempting to track tutorial completion for \"{0}\".", tutorialIdentifier);
    const TrackerParameters parameters{{TrackerParameterKeys::TutorialIdentifier, tutorialIdentifier}};
    return sendReport(TrackInternalEvent(TrackerEvent::TutorialComplete, &parameters),
        "OnTutorialCompleted call successful.", "OnTutorialCompleted call failed.");
}

bool Tracker::OnRegistration(Snid snid)
{
    TLog::Trace("Attempting to track registration for {0}.", snid);
    const TrackerParameters parameters{{TrackerParameterKeys::RegistrationMethod, platform::enumName(snid)}};
    return sendReport(TrackInternalEvent(TrackerEvent::Registration, &parameters), "OnRegistration call successful.",
        "OnRegistration call failed.");
}

bool Tracker::OnRegistration(RegistrationMethod registrationMethod)
{
    const TrackerParameters parameters{
        {TrackerParameterKeys::RegistrationMethod, platform::enumName(registrationMethod)}};
    const bool isSent = TrackInternalEvent(TrackerEvent::Registration, &parameters);
    if (isSent)
        TLog::Info("OnRegistration call successful.");
    else
        TLog::Error("OnRegistration call failed.");
    return isSent;
}

bool Tracker::OnRegistration(const std::string& snid)
{
    TLog::Trace("Attempting to track registration for {0} (string).", snid);
    if (const std::optional<Snid> network = ConvertToSnid(snid))
        return OnRegistration(*network);
    if (const std::optional<RegistrationMethod> method = ConvertToRegistrationMethod(snid))
        return OnRegistration(*method);
    TLog::Error("{0} is not a valid social network ID. Registration will not be tracked.", snid);
    return false;
}

std::optional<Snid> Tracker::ConvertToSnid(const std::string& snId)
{
    return convert<Snid>(snId, "Snid");
}

std::optional<RegistrationMethod> Tracker::ConvertToRegistrationMethod(const std::string& snId)
{
    return convert<RegistrationMethod>(snId, "RegistrationMethod");
}

bool Tracker::OnGameUpdated()
{
    TLog::Trace("Attempting to track game updated.");
    return sendReport(
        TrackInternalEvent(TrackerEvent::GameUpdated), "OnGameUpdated call successful.", "OnGameUpdated call failed.");
}

bool Tracker::TrackPurchase(const std::string& currencyCode, double revenue, const TransactionInfo* transactionInfo)
{
    TLog::Trace("Attempting to track purchase: {0} {1}.", revenue, currencyCode);
    if (revenue == 0 || currencyCode.empty()) {
        TLog::Error("TrackPurchase call failed. Please provide valid currency and revenue.");
        return false;
    }
    if (!TrackInternalEvent(
            platform::enumName(TrackerEvent::Purchase), currencyCode, revenue, transactionInfo, nullptr)) {
        TLog::Error("TrackPurchase call failed.");
        return false;
    }
    TLog::Debug("TrackPurchase call successful.");
    const auto player = casino::PlayerIdentity::instance();
    if (!player || !player->isPayerMobile)
        TrackCustomEvent("FirstTimeDeposit", {}, 0);
    return true;
}

bool Tracker::TrackCustomEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
    const TransactionInfo* transactionInfo, const TrackerParameters* parameters)
{
    TLog::Trace("Attempting to track custom event: {0}.", eventName);
    return sendReport(TrackInternalEvent(eventName, currencyCode, revenue, transactionInfo, parameters),
        "TrackCustomEvent call successful.", "TrackCustomEvent call failed.");
}

bool Tracker::HasEventDefinition(const std::string& eventName)
{
    if (!hasTrackerList)
        return false;
    bool isDefined = true;
    for (const auto& tracker : trackerList)
        isDefined = tracker->HasCustomEventDefinition(eventName) && isDefined;
    return isDefined;
}

bool Tracker::IsValidQID(const std::string& qid)
{
    int64_t value = 0;
    const char* end = qid.data() + qid.size();
    const auto [stop, error] = std::from_chars(qid.data(), end, value);
    if (qid.empty() || error != std::errc() || stop != end)
        return false;
    switch (value / 10'000'000'000LL) {
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
        return true;
    default:
        return false;
    }
}

void Tracker::CheckGameUpdated()
{
    TLog::Trace("Attempting to check if the game has updated.");
    if (!options->GameBundleVersion || options->GameBundleVersion->empty()) {
        TLog::Warn("GameBundleVersion is not specified in the init options. A manual game updated tracking "
                   "implementation will be necessary.");
        return;
    }
    const std::string& version = *options->GameBundleVersion;
    EnginePreferences preferences;
    const std::string stored = preferences.GetString(BundleVersionKey, "");
    if (stored == version) {
        TLog::Debug("Game has not updated.");
        return;
    }
    if (!stored.empty()) {
        TLog::Debug("Game updated to new version: {0}", version);
        OnGameUpdated();
    }
    preferences.SetString(BundleVersionKey, version);
    preferences.Save();
}

bool Tracker::TrackInternalEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
    const TransactionInfo* transactionInfo, const TrackerParameters* parameters)
{
    if (!isInitialized) {
        TLog::Error(notInitialized);
        return false;
    }
    if (eventName.empty()) {
        TLog::Error("TrackCustomEvent call failed. Please provide a valid event name.");
        return false;
    }
    bool isSent = true;
    for (const auto& tracker : trackerList)
        isSent = tracker->TrackEvent(eventName, currencyCode, revenue, transactionInfo, parameters) && isSent;
    return isSent;
}

bool Tracker::TrackInternalEvent(TrackerEvent trackerEvent, const TrackerParameters* parameters)
{
    return TrackInternalEvent(platform::enumName(trackerEvent), {}, 0, nullptr, parameters);
}

void Tracker::resetStaticClassData()
{
    isInitialized = false;
    hasTrackerList = false;
    options.reset();
    trackerList.clear();
}

} // namespace sdk::useracquisition
