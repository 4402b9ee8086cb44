#include "sdk/useracquisition/AdjustTracker.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/useracquisition/Tracker.h"
#include "sdk/util/TimeUtil.h"

#include <stdexcept>

namespace sdk::useracquisition {

namespace {

using TLog = Log<TrackerLog>;
using platform::Attribution;

Attribution::Verbosity verbosityOf(TrackerLogLevel level)
{
    switch (level) {
    case TrackerLogLevel::Verbose:
        return Attribution::Verbosity::Verbose;
    case TrackerLogLevel::Debug:
        return Attribution::Verbosity::Debug;
    case TrackerLogLevel::Info:
        return Attribution::Verbosity::Info;
    case TrackerLogLevel::Warning:
        return Attribution::Verbosity::Warn;
    case TrackerLogLevel::Error:
        return Attribution::Verbosity::Error;
    case TrackerLogLevel::Assert:
        return Attribution::Verbosity::Assert;
    }
    throw std::logic_error("The log level " + platform::enumName(level) + " is not implemented.");
}

Attribution::Environment environmentOf(TrackerEnvironment environment)
{
    switch (environment) {
    case TrackerEnvironment::Sandbox:
        return Attribution::Environment::Sandbox;
    case TrackerEnvironment::Production:
        return Attribution::Environment::Production;
    }
    throw std::logic_error("The environment " + platform::enumName(environment) + " is not implemented.");
}

bool isRequired(TrackerEvent event)
{
    const int value = static_cast<int>(event);
    return value > 0 && (value < 6 || value > 9);
}

} // namespace

AdjustTracker::AdjustTracker(const InitializationOptions::AdjustOptions* given)
    : options(given ? given->DeepClone() : nullptr)
{
}

bool AdjustTracker::InitializeInternal()
{
    platform::logInfo("Attempting to initialize Adjust.");
    if (!initOptions->Adjust) {
        platform::logInfo("Initialization options for Adjust have not been specified.");
        initialized = true;
        return true;
    }
    if (initialized) {
        platform::logInfo("Adjust is already enabled.");
        return true;
    }
    if (!options || options->AppToken.empty()) {
        platform::logError("Adjust failed to initialize: Invalid app token.");
        return false;
    }
    if (!CheckForRequiredEventTokens()) {
        platform::logError(
            "Adjust failed to initialize: Not all of the required events have had their tokens defined.");
        return false;
    }
    adjustObject = platform::SceneObject::create(AdjustObjectName);

    Attribution::Config config{.appToken = options->AppToken,
        .environment = environmentOf(initOptions->Environment),
        .verbosity = verbosityOf(initOptions->LogLevel),
        .buffersEvents = options->EventBufferingEnabled,
        .eventSucceeded = &AdjustTracker::HandleEventSuccess,
        .eventFailed = &AdjustTracker::HandleEventFailure,
        .sourceChanged = &AdjustTracker::HandleAttributionChange};

    Attribution& service = Attribution::current();
    service.sessionParameters.clear();
    service.sessionParameters.set(TrackerParameterKeys::GameID, initOptions->GameID);
    service.sessionParameters.set(TrackerParameterKeys::QID, initOptions->QID);
    service.sessionParameters.set(TrackerParameterKeys::AndroidID, DeviceInfo::AndroidId());
    if (DeviceInfo::Platform() == Platform::Amazon)
        service.sessionParameters.set(TrackerParameterKeys::OsName, "amazon");
    service.start(std::move(config));
    service.isEnabled = true;
    initialized = true;
    platform::logInfo("Adjust initialized successfully.");
    return true;
}

bool AdjustTracker::CheckForRequiredEventTokens() const
{
    bool isComplete = true;
    for (const TrackerEvent event : platform::enumValues<TrackerEvent>()) {
        if (!isRequired(event) || options->GetEventToken(event))
            continue;
        platform::logError(platform::formatText(
            "Required event {0} has not been given a specified token in the Adjust options instance.",
            platform::enumName(event)));
        isComplete = false;
    }
    return isComplete;
}

bool AdjustTracker::TrackEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
    const TransactionInfo* transactionInfo, const TrackerParameters* parameters)
{
    if (!IsEnabled())
        return false;
    TLog::Trace("Tracking {0} with {1}", eventName, "AdjustTracker");
    const std::string lookupName = eventName == TrackerParameterKeys::AdjustDeviceTrackingEventName
        ? platform::enumName(TrackerEvent::AdjustDeviceTracking)
        : eventName;
    const std::optional<std::string> token = options->GetEventToken(lookupName);
    if (!token) {
        TLog::Error("TrackCustomEvent call failed, no token defined for event \"{0}\".", eventName);
        return false;
    }
    TLog::Trace("Tracking {0} with {1}", eventName, "AdjustTracker");

    Attribution::TrackedEvent event{.token = *token};
    event.parameters.set(TrackerParameterKeys::EventName, eventName);
    event.parameters.set(TrackerParameterKeys::GameID, initOptions->GameID);
    event.parameters.set(TrackerParameterKeys::QID, initOptions->QID);
    event.parameters.set(TrackerParameterKeys::AndroidID, DeviceInfo::AndroidId());
    if (revenue != 0 && !currencyCode.empty()) {
        event.revenue = revenue;
        event.currency = currencyCode;
    }
    if (transactionInfo) {
        event.parameters.set(TrackerParameterKeys::TransactionId, transactionInfo->TransactionId);
        event.parameters.set(TrackerParameterKeys::ReceiptData, transactionInfo->ReceiptData);
        event.parameters.set(TrackerParameterKeys::ReceiptSignature, transactionInfo->ReceiptSignature);
    }
    if (parameters) {
        for (const auto& [key, value] : *parameters)
            event.parameters.set(key, value);
    }
    Attribution::current().track(std::move(event));
    TLog::Debug("Successfully dispatched event tracking for {0} to Adjust.", eventName);
    return true;
}

void AdjustTracker::TrackInstallDau()
{
    TLog::Trace("Tracking Install/DAU stat for Adjust and qTrack.");
    if (!initOptions || !initOptions->GameBundleVersion) {
        TLog::Error("GameBundleVersion was not specified in the InitializationOptions object. This field is required "
                    "for the install/dau stat.");
        return;
    }
    std::string deviceId = DeviceInfo::DeviceUniqueIdentifier();
    if (const std::string advertisingId = DeviceInfo::GoogleAdvertisingId(); advertisingId != DeviceInfo::UnknownValue)
        deviceId = advertisingId;
    else if (const std::string androidId = DeviceInfo::AndroidId(); androidId != DeviceInfo::UnknownValue)
        deviceId = androidId;
    const TrackerParameters parameters{{"device_id", deviceId}, {"device_type", DeviceInfo::DeviceModel()},
        {"os", platform::enumName(casino::StatsManager::ClientID())}, {"os_version", DeviceInfo::OperatingSystem()},
        {"app_version", *initOptions->GameBundleVersion},
        {"client_device_ts", std::to_string(TimeUtil::CurrentTimestamp())}};
    TrackEvent(TrackerParameterKeys::AdjustDeviceTrackingEventName, {}, 0, nullptr, &parameters);
}

bool AdjustTracker::TearDown()
{
    TLog::Trace("Attempting to tear down Adjust.");
    if (!TrackerBase::TearDown())
        return false;
    if (adjustObject)
        platform::destroy(adjustObject);
    TLog::Debug("Adjust tear down successful.");
    return true;
}

void AdjustTracker::HandleEventSuccess(const Attribution::Report& record)
{
    TLog::Trace("Event {0} was tracked.", record.eventToken);
    if (OnEventSuccess.hasHandlers())
        OnEventSuccess.raise(record);
}

void AdjustTracker::HandleEventFailure(const Attribution::Report& record)
{
    if (record.message.find("unique") != std::string::npos && !record.eventToken.empty())
        TLog::Info("The event failed because it is unique and has already been tracked.");
    else if (!record.eventToken.empty() && !record.message.empty())
        TLog::Warn("An event failed to track: {0}", record.message);
    if (OnEventFailure.hasHandlers())
        OnEventFailure.raise(record);
}

void AdjustTracker::HandleAttributionChange(const Attribution::Source& record)
{
    TLog::Trace("Attribution changed.");
    if (OnAttributionChange.hasHandlers())
        OnAttributionChange.raise(record);
}

} // namespace sdk::useracquisition
