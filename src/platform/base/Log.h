#pragma once

#include "platform/base/Delegate.h"

#include <exception>
#include <string>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

/// These may be called from any thread.
void logInfo(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);
void logException(const std::exception& exception, const std::string& context = {});

/// Runs the action; if it throws, logs that and returns false, so that one fault does not take the frame with it.
template <typename Action>
bool guarded(const char* context, Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        logException(exception, context);
        return false;
    }
}

/// Where log messages go: to the terminal, and to listeners, which are only ever called on the main thread.
class LogOutput {
public:
    using Listener = Delegate<void(LogLevel, const std::string&)>;

    static void addListener(Listener listener);
    static void removeListener(const Listener& listener);

    /// Messages below this level are not printed. The default is Warning, or Info with CASINO_VERBOSE set.
    static void setTerminalLevel(LogLevel level);

    /// Hands the listeners what other threads have logged. Called once a frame.
    static void deliverPending();
};

} // namespace platform
