/*
 * Starts the acquisition library and passes the game's events on to it. Initialize gathers the
 * user, the app's version and the tokens into one options object and starts Tracker with it; a
 * good start is followed by the device report, a failed one by an error sent to the server. The
 * event methods hold no state of their own: they ask Tracker whether it is running and return
 * without a trace if it is not. A reset takes Tracker down, so events flow again only after
 * another Initialize.
 */
#include "sdk/analytics/UAWrapper.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/device/Attribution.h"
#include "platform/device/Device.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/useracquisition/Tracker.h"
#include "sdk/util/TimeUtil.h"
#include "server/Server.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"

#include <fmt/format.h>

namespace casino {

namespace {

using namespace sdk::useracquisition;

// Reads the configuration anew on each call; with no configuration loaded the result is empty
// text, so a token may be empty when it reaches the library.
std::string setting(const char* key)
{
    const Shared<JSON> config = Data::configJSON();
    return config ? config->getString(key) : std::string();
}

/// Before start-up has started the library, and after a reset, there is no one to report to: the game's events are
/// dropped there instead of each logging the library's refusal.
bool isReporting()
{
    return Tracker::IsInitialized();
}

/// Like the default text form of a double: up to 15 significant digits, with the fraction.
std::string timestampText(double seconds)
{
    // A present-day timestamp has ten digits before the point, which leaves five for the fraction:
    // 1700000000.123456 becomes 1700000000.12346. A whole value is written without a point.
    return fmt::format("{:.15g}", seconds);
}

} // namespace

REGISTER_RESET(UAWrapper);

Shared<UAWrapper> UAWrapper::Instance()
{
    // Made on the first call and kept until the process ends. A reset stops the tracker but leaves
    // this object in place, so pointers to it stay valid.
    static const auto instance = makeShared<UAWrapper>();
    return instance;
}

void UAWrapper::Initialize(InitializationManager& mgr)
{
    // Must be stored before the call below, which reports completion through it.
    initMgr = &mgr;
    Initialize();
}

void UAWrapper::Initialize()
{
    // There may be no session yet; the user's ID is then passed as empty text and the start goes
    // ahead.
    const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
    // The library's own update check and install stat need the app's version; without it each start warns.
    InitializationOptions options(session ? session->Qid.ToString() : std::string(), Data::qAppId,
        Data::IsSandbox ? TrackerEnvironment::Sandbox : TrackerEnvironment::Production,
        sdk::QorvexConstants::GameSkuVersion);
    if (Data::IsSandbox)
        options.LogLevel = TrackerLogLevel::Verbose;

    // The reference below points into the object that options owns, so the tokens set through it
    // are part of what Tracker::Initialize receives. They have to be set before that call.
    options.Adjust = std::make_shared<InitializationOptions::AdjustOptions>(setting(APP_TOKEN));
    InitializationOptions::AdjustOptions& adjust = *options.Adjust;
    adjust.setFTUECompleteToken(setting(FTUE_CALLBACK_TOKEN));
    adjust.setPurchaseToken(setting(PURCHASE_TOKEN));
    adjust.setRegistrationToken(setting(REGISTRATION_TOKEN));
    adjust.setAppOpenToken(setting(OPEN_TOKEN));
    adjust.setGameUpdatedToken(setting(GAME_UPDATED_TOKEN));
    // Custom events are registered as a name with its token. TrackNewDeviceID sends under this
    // same name, so both places must keep using the one constant.
    adjust.AddCustomEvent(NEW_DEVICE_ID, setting(NEW_DEVICE_ID_TOKEN));
    adjust.AddCustomEvent(FIRST_TIME_DEPOSIT, setting(FIRST_TIME_DEPOSIT_TOKEN));

    // The device event needs a running tracker, so it is sent from here and not earlier.
    if (Tracker::Initialize(options))
        TrackNewDeviceID();
    else
        LogSplunkError("[adjust_error=FAILED_INITIALIZE]", "UAWrapper.Initialize()");
    // Completion is reported after a failed start too, so that start-up does not hang on
    // attribution. The pointer is null if no manager has ever been passed in.
    if (initMgr)
        initMgr->InitializationComplete(this);
}

// Reports the device twice, to the game's own statistics and to the attribution service. It does
// not check that the tracker runs; Initialize calls it after a successful start.
void UAWrapper::TrackNewDeviceID()
{
    const std::string deviceType = platform::Device::facts().type;
    const std::string advertisingId = sdk::QorvexConstantsGame::deviceAdvertisingID();
    const std::string osVersion = DetermineOsVersion();
    const std::string appVersion = sdk::QorvexConstants::GameSkuVersion;
    const std::string timestamp = timestampText(sdk::TimeUtil::CurrentTimestampDouble());

    // Disabled attribution does not end the method: it is logged as an error, and the statistics
    // get -1 in place of 1 as the tracking state.
    const bool isEnabled = platform::Attribution::current().isEnabled;
    if (!isEnabled)
        LogSplunkError("[adjust_error=DISABLED]", "UAWrapper.TrackNewDeviceID()");
    const int64_t trackingState = isEnabled ? 1 : -1;

    // The taxonomy levels carry device facts here: kingdom is the OS version, phylum the OS, class
    // the device type, family the app version and genus the build kind. The tracking state is
    // val3, hence the nullopt that skips val2.
    StatsManager::Instance()->LogAssociate("adjust_device_tracking", advertisingId, osVersion, DetermineOs(),
        deviceType, appVersion, Data::debugMode ? "dev" : "prod", std::nullopt, trackingState);

    // A missing advertising ID is spelled out as "not found" here, while the statistics above get
    // the empty text.
    const TrackerParameters parameters{{"device_id", advertisingId.empty() ? "not found" : advertisingId},
        {"device_type", deviceType}, {"os", DetermineOs()}, {"os_version", osVersion}, {"app_version", appVersion},
        {"client_device_ts", timestamp}};
    Tracker::TrackCustomEvent(NEW_DEVICE_ID, &parameters);
}

// Cuts the system's description down to its version: "Android OS 13 / API-33" loses the 11
// characters of the prefix and is then cut at the first blank, giving "13". Text without the
// prefix is just cut at the blank, and text without a blank is returned whole.
std::string UAWrapper::DetermineOsVersion() const
{
    std::string text = platform::Device::facts().operatingSystem;
    constexpr std::string_view prefix = "Android OS ";
    if (const size_t at = text.find(prefix); at != std::string::npos)
        text.erase(at, prefix.size());
    return text.substr(0, text.find(' '));
}

// The order of the checks decides for a player with both accounts: Facebook wins over Google. With
// neither, the registration counts as anonymous.
void UAWrapper::OnRegistration()
{
    if (!isReporting())
        return;
    if (PlayerIdentity::isFacebookUser())
        Tracker::OnRegistration(RegistrationMethod::Facebook);
    else if (PlayerIdentity::isGoogleUser())
        Tracker::OnRegistration(RegistrationMethod::GooglePlay);
    else
        Tracker::OnRegistration(RegistrationMethod::Anonymous);
}

void UAWrapper::OnFTUECompleted()
{
    if (!isReporting())
        return;
    Tracker::OnFTUECompleted();
}

void UAWrapper::OnGameUpdated()
{
    if (!isReporting())
        return;
    Tracker::OnGameUpdated();
}

void UAWrapper::PauseHandler(bool isPaused)
{
    if (!isReporting())
        return;
    if (isPaused)
        Tracker::OnApplicationPaused();
    else
        Tracker::OnApplicationResumed();
}

// Takes the amount first, and logs how the call went. Without a transaction ID the library gets a
// null transaction, and the receipt is not passed on at all.
void UAWrapper::TrackPurchase(float paidAmount, const std::string& paidCurrency, const std::string& transactionId,
    const std::string& receiptId, const std::string& receiptSig)
{
    if (!isReporting())
        return;
    std::optional<TransactionInfo> info;
    if (!transactionId.empty())
        info.emplace(transactionId, receiptId, receiptSig);
    // The receipt and its signature stay out of the log.
    if (!Tracker::TrackPurchase(paidCurrency, paidAmount, info ? &*info : nullptr))
        logError(
            formatText("UAWrapper.TrackPurchase() failure, {0} {1} @ {2}", paidAmount, paidCurrency, transactionId));
    else if (Data::debugMode)
        logInfo(
            formatText("UAWrapper.TrackPurchase() success, {0} {1} @ {2}", paidAmount, paidCurrency, transactionId));
}

// Takes the currency first, which is how calls are told apart from the other overload. It passes
// the transaction on even when its ID is empty, and does not look at the result.
void UAWrapper::TrackPurchase(const std::string& currencyCode, double revenue, const std::string& transactionIdentifier,
    const std::string& receiptData, const std::string& receiptSignature)
{
    if (!isReporting())
        return;
    const TransactionInfo info(transactionIdentifier, receiptData, receiptSignature);
    Tracker::TrackPurchase(currencyCode, revenue, &info);
}

// Appends the advertising ID, so "[adjust_error=DISABLED]" is sent as "[adjust_error=DISABLED]
// [device_id=...]". It does not depend on the tracker, so a failed start can be reported with it.
void UAWrapper::LogSplunkError(const std::string& message, const std::string& caller)
{
    Server::sendLogError(
        formatText("{0} [device_id={1}]", message, sdk::QorvexConstantsGame::deviceAdvertisingID()), caller);
}

void UAWrapper::resetStaticClassData()
{
    // The tracker may never have started in this run; then there is nothing to take down.
    if (Tracker::IsInitialized())
        Tracker::TearDown();
}

} // namespace casino
