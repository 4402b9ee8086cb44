#include "sdk/useracquisition/InitializationOptions.h"

#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/useracquisition/Tracker.h"

namespace sdk::useracquisition {

void InitializationOptions::AdjustOptions::AddEvent(const std::string& eventName, const std::string& eventToken)
{
    if (events.contains(eventName)) {
        // The token itself stays out of the log.
        Log<TrackerLog>::Error("Event \"{0}\" already has a token. Event tokens can only be set once. The event will "
                               "keep its already configured definition.",
            eventName);
        return;
    }
    events.add(eventName, eventToken);
}

void InitializationOptions::AdjustOptions::AddEvent(TrackerEvent trackerEvent, const std::string& eventToken)
{
    AddEvent(platform::enumName(trackerEvent), eventToken);
}

void InitializationOptions::AdjustOptions::AddCustomEvent(const std::string& eventName, const std::string& eventToken)
{
    if (platform::enumFromName<TrackerEvent>(eventName)) {
        Log<TrackerLog>::Error("Event \"{0}\" conflicts with a predefined Tracker event. Please specify the event "
                               "token for this event through the provided property.",
            eventName);
        return;
    }
    AddEvent(eventName, eventToken);
}

std::optional<std::string> InitializationOptions::AdjustOptions::GetEventToken(const std::string& eventName) const
{
    if (const std::string* token = events.find(eventName))
        return *token;
    return std::nullopt;
}

std::optional<std::string> InitializationOptions::AdjustOptions::GetEventToken(TrackerEvent trackerEvent) const
{
    return GetEventToken(platform::enumName(trackerEvent));
}

InitializationOptions::InitializationOptions(std::string qid, std::string gameId, TrackerEnvironment environment)
    : QID(std::move(qid))
    , GameID(std::move(gameId))
    , Environment(environment)
    , AndroidID(GetAndroidID())
{
}

InitializationOptions::InitializationOptions(
    std::string qid, std::string gameId, TrackerEnvironment environment, std::string gameBundleVersion)
    : InitializationOptions(std::move(qid), std::move(gameId), environment)
{
    GameBundleVersion = std::move(gameBundleVersion);
}

std::shared_ptr<InitializationOptions> InitializationOptions::DeepClone() const
{
    auto copy = std::make_shared<InitializationOptions>(QID, GameID, Environment);
    copy->LogLevel = LogLevel;
    copy->GameBundleVersion = GameBundleVersion;
    copy->Adjust = Adjust ? Adjust->DeepClone() : nullptr;
    return copy;
}

std::string InitializationOptions::GetAndroidID()
{
    // There is no platform bridge to the system settings here; the device information knows the same id.
    return DeviceInfo::AndroidId();
}

} // namespace sdk::useracquisition
