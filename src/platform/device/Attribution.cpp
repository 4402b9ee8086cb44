#include "platform/device/Attribution.h"

namespace platform {

void Attribution::start(Config newConfig)
{
    config = std::move(newConfig);
    if (config.sourceChanged)
        DeviceBridge::post([notify = config.sourceChanged] { notify({"Organic"}); });
}

void Attribution::track(TrackedEvent event)
{
    if (!isEnabled)
        return;
    const bool isAccepted = outcome == ServiceOutcome::Succeed;
    const Report report{event.token, isAccepted ? "Event tracked" : failureMessage};
    if (const auto& notify = isAccepted ? config.eventSucceeded : config.eventFailed)
        DeviceBridge::post([notify, report] { notify(report); });
    if (!isAccepted)
        return;
    if (events.count() == eventsKept)
        events.removeAt(0);
    events.push_back(std::move(event));
}

} // namespace platform
