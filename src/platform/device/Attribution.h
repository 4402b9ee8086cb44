#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "platform/device/DeviceBridge.h"

namespace platform {

/// The service that tells where an install came from. Its events stay on the device.
class Attribution {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    enum class Environment { Sandbox, Production };
    enum class Verbosity { Verbose, Debug, Info, Warn, Error, Assert };

    struct Report {
        std::string eventToken;
        std::string message;
    };

    struct Source {
        std::string network;
    };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        Verbosity verbosity = Verbosity::Info;
        bool buffersEvents = false;
        Delegate<void(const Report&)> eventSucceeded = {};
        Delegate<void(const Report&)> eventFailed = {};
        Delegate<void(const Source&)> sourceChanged = {};
    };

    struct TrackedEvent {
        std::string token;
        Parameters parameters = {};
        double revenue = 0;
        std::string currency = {};
    };

    static Attribution& current() { return DeviceBridge::service<Attribution>(); }

    void start(Config newConfig);
    void track(TrackedEvent event);

    ServiceOutcome outcome = ServiceOutcome::Succeed;
    std::string failureMessage = "The service is not available.";
    bool isEnabled = false;
    Config config;
    Parameters sessionParameters;
    List<TrackedEvent> events;

private:
    static constexpr int eventsKept = 200;
};

} // namespace platform
