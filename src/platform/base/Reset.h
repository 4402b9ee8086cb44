#pragma once

#include "platform/base/List.h"

#include <string>

namespace platform {

/// One class's way of clearing its static state.
struct ResetHook {
    std::string className;
    void (*reset)();
};

/// The hooks of REGISTER_RESET, by class name, so that their order does not depend on the linker.
const List<ResetHook>& resetHooks();

/// The hooks of REGISTER_SHUTDOWN, likewise.
const List<ResetHook>& shutdownHooks();

bool addResetHook(const char* className, void (*reset)());
bool addShutdownHook(const char* name, void (*reset)());

} // namespace platform

#define PLATFORM_JOIN_INNER(a, b) a##b
#define PLATFORM_UNIQUE_INNER(a, b) PLATFORM_JOIN_INNER(a, b)
#define PLATFORM_UNIQUE(prefix) PLATFORM_UNIQUE_INNER(prefix, __COUNTER__)

/// Has Class::resetStaticClassData() called on every game reset.
#define REGISTER_RESET(Class)                                                                                          \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(resetHook) =                                                    \
        ::platform::addResetHook(#Class, &Class::resetStaticClassData)

/// Has the function called when the engine shuts down: for static state that survives a game reset, but must not be
/// left for the next engine of the same process.
#define REGISTER_SHUTDOWN(function)                                                                                    \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(shutdownHook) = ::platform::addShutdownHook(#function, function)
