#pragma once

#include "sdk/logging/IAppender.h"
#include "sdk/logging/LogArgument.h"
#include "sdk/util/Signal.h"

#include <array>
#include <atomic>

namespace sdk {

/// Writes messages under one name to the appenders that the configuration gives that name. Any thread may use it.
///
/// Each level takes `(message, arguments...)`, with an optional ExceptionPtr just before or after the message. The
/// arguments fill {0}, {1} and so on, and are not touched when nobody listens at that level.
class Logger {
public:
    explicit Logger(std::string logName);
    explicit Logger(const std::type_info& type);

    /// The logger of that name, which lives as long as the process.
    static Logger& named(const std::string& logName);

    const std::string& name() const { return logName; }

    void Trace(const auto&... message) { Log(LogLevel::Trace, message...); }
    void Debug(const auto&... message) { Log(LogLevel::Debug, message...); }
    void Info(const auto&... message) { Log(LogLevel::Info, message...); }
    void Warn(const auto&... message) { Log(LogLevel::Warn, message...); }
    void Error(const auto&... message) { Log(LogLevel::Error, message...); }

    void Log(LogLevel level, std::string_view message, const auto&... arguments)
    {
        if (mayBeHeard(level))
            DoLog(level, nullptr, message, {LogArgument(arguments)...});
    }

    void Log(LogLevel level, const ExceptionPtr& exception, std::string_view message, const auto&... arguments)
    {
        if (mayBeHeard(level))
            DoLog(level, exception, message, {LogArgument(arguments)...});
    }

    void Log(LogLevel level, std::string_view message, const ExceptionPtr& exception, const auto&... arguments)
    {
        Log(level, exception, message, arguments...);
    }

    /// The forms for arguments that were gathered at run time.
    using Arguments = std::vector<LogArgument>;
    void TraceParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception = {});
    void DebugParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception = {});
    void InfoParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception = {});
    void WarnParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception = {});
    void ErrorParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception = {});

    /// Bit i is set when appender i of the configuration's table hears this level.
    uint32_t GetAppenders(LogLevel level);
    void ConfigureAppenders();
    void ResetAppenders();

private:
    static constexpr uint32_t UndefinedAppenders = 0xFFFFFFFF;
    static constexpr size_t levelCount = 5;

    bool mayBeHeard(LogLevel level) const
    {
        const auto index = static_cast<size_t>(level);
        return index < levelCount && masks[index].load(std::memory_order_relaxed) != 0;
    }

    void DoLog(LogLevel level, ExceptionPtr exception, std::string_view message, const Arguments& arguments);

    const std::string logName;
    std::array<std::atomic<uint32_t>, levelCount> masks;
    Subscription configChanges;
};

/// The logger of class T: `Log<WebClient>::Warn("No reply from {0}", url)`.
template <typename T>
class Log {
public:
    static Logger& Instance()
    {
        static Logger& log = Logger::named(fullTypeName(typeid(T)));
        return log;
    }

    static void Trace(const auto&... message) { Instance().Log(LogLevel::Trace, message...); }
    static void Debug(const auto&... message) { Instance().Log(LogLevel::Debug, message...); }
    static void Info(const auto&... message) { Instance().Log(LogLevel::Info, message...); }
    static void Warn(const auto&... message) { Instance().Log(LogLevel::Warn, message...); }
    static void Error(const auto&... message) { Instance().Log(LogLevel::Error, message...); }

    /// Takes one-time notices, such as those of deprecated calls, and keeps them out of the log.
    static void LogOnce(LogLevel, std::string_view) {}
};

} // namespace sdk
