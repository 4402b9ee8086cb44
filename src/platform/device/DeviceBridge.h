#pragma once

#include "platform/base/Delegate.h"

#include <string>

namespace platform {

/// How a local service ends what it is asked next. Tests set it; for players everything succeeds.
enum class ServiceOutcome { Succeed, Fail, Cancel };

/// The way back from the device's services into the game. What they say arrives at the start of a later frame, in
/// order, and never inside the call that asked.
class DeviceBridge {
public:
    /// The delay is in real seconds.
    static void post(Delegate<void()> answer, double delay = 0);

    /// Calls a described method of the scene object of that name. Nobody there is a warning.
    static void sendMessage(std::string objectName, std::string method, std::string text);

    /// The state of a local service, which lasts as long as the engine.
    template <typename Service>
    static Service& service()
    {
        static Service instance;
        [[maybe_unused]] static const bool isListed = resetAtShutdown([] { instance = Service(); });
        return instance;
    }

private:
    static bool resetAtShutdown(void (*reset)());
};

} // namespace platform
