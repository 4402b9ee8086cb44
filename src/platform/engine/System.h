#pragma once

#include "platform/base/Reset.h"

#include <typeinfo>

namespace platform {

/// A service of the platform that lives as long as the engine and takes part in its frames.
///
/// It is made when first asked for with Engine::system<T>(), at the latest when the engine starts, so its constructor
/// may ask for others. Systems end in reverse order, after every scene object.
class System {
public:
    virtual ~System() = default;

    /// Before the updates: input, replies from the network, messages from the device.
    virtual void beginFrame() {}

    /// Between the updates and the late updates.
    virtual void animate() {}

    /// After the late updates and the frame's destruction.
    virtual void render() {}
    virtual void endFrame() {}

    /// Whether it is waiting for the outside world. Tests hold their clock and ask again, with no frame in between,
    /// until it is not, so this has to drive the work on if nothing else does.
    virtual bool isBusy() { return false; }
};

bool registerSystem(const char* name, const std::type_info& type, System* (*create)());

} // namespace platform

#define REGISTER_SYSTEM(Class)                                                                                         \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(system) =                                                       \
        ::platform::registerSystem(#Class, typeid(Class), []() -> ::platform::System* { return new Class; })
