#pragma once

#include <exception>
#include <string>

namespace economy {

/// Where the economy log's lines go: the console log, while its switch is on.
class QorvexEconomyDebug {
public:
    static inline bool showDebugMessages = true;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
};

/// The economy library's log. Each line carries its time and its class's tag; nothing is written until the host turns
/// logging on.
class EconomyLog {
public:
    static void EnableLogging();
    static void DisableLogging();
    static bool IsLoggingEnabled() { return mEnabled; }

    static void d(const std::string& tag, const std::string& msg);
    static void i(const std::string& tag, const std::string& msg);
    static void w(const std::string& tag, const std::string& msg);
    static void w(const std::string& tag, const std::string& msg, const std::exception& t);
    static void e(const std::string& tag, const std::string& msg);
    static void e(const std::string& tag, const std::string& msg, const std::exception& t);

    /// The local time of a line, to the millisecond.
    static std::string displayTime();

private:
    static std::string line(const std::string& tag, const std::string& msg);
    static std::string withTrace(const std::string& msg, const std::exception& t);

    static inline bool mEnabled = false;
};

} // namespace economy
