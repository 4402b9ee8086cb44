#include "sdk/logging/Logger.h"

#include "platform/base/Strings.h"
#include "sdk/logging/Config.h"

#include <map>
#include <mutex>

namespace sdk {

namespace {

std::string formatted(std::string_view message, const Logger::Arguments& arguments)
{
    if (arguments.empty())
        return std::string(message);

    platform::List<platform::FormatArgument> values;
    for (const LogArgument& argument : arguments)
        values.push_back(argument.value);
    try {
        return platform::formatTextList(message, values);
    } catch (const platform::Fault&) {
        return std::string(message);
    }
}

/// Sees that no exception among the arguments is lost for want of a placeholder: the first becomes the message's own
/// when it has none, and the others are appended to the text.
void keepUnplacedExceptions(
    std::string_view message, const Logger::Arguments& arguments, ExceptionPtr& exception, std::string& text)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ExceptionPtr& argument = arguments[i].exception;
        if (!argument || platform::containsText(message, "{" + std::to_string(i) + "}"))
            continue;
        if (exception) {
            text += platform::formatText(
                "{1}Detected exception in incorrectly formatted log:{1}{0}{1}", argument.ToString(), "\n");
        } else {
            exception = argument;
        }
    }
}

} // namespace

Logger::Logger(std::string logName)
    : logName(std::move(logName))
{
    ResetAppenders();
    configChanges = logging::Config::OnConfigChanged().subscribe([this] { ResetAppenders(); });
}

Logger::Logger(const std::type_info& type)
    : Logger(fullTypeName(type))
{
}

Logger& Logger::named(const std::string& logName)
{
    // Never destroyed, so that destructors may still log while the process exits.
    struct Registry {
        std::mutex mutex;
        std::map<std::string, Logger> loggers;
    };
    [[clang::no_destroy]] static Registry registry;

    const std::lock_guard lock(registry.mutex);
    return registry.loggers.try_emplace(logName, logName).first->second;
}

void Logger::TraceParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception)
{
    DoLog(LogLevel::Trace, exception, message, arguments);
}

void Logger::DebugParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception)
{
    DoLog(LogLevel::Debug, exception, message, arguments);
}

void Logger::InfoParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception)
{
    DoLog(LogLevel::Info, exception, message, arguments);
}

void Logger::WarnParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception)
{
    DoLog(LogLevel::Warn, exception, message, arguments);
}

void Logger::ErrorParams(std::string_view message, const Arguments& arguments, const ExceptionPtr& exception)
{
    DoLog(LogLevel::Error, exception, message, arguments);
}

void Logger::DoLog(LogLevel level, ExceptionPtr exception, std::string_view message, const Arguments& arguments)
{
    const uint32_t mask = GetAppenders(level);
    if (mask == 0)
        return;

    std::string text = formatted(message, arguments);
    keepUnplacedExceptions(message, arguments, exception, text);
    for (int index = 0; mask >> index != 0; ++index) {
        try {
            if (mask & (1u << index))
                logging::Config::GetAppender(index)->WriteMessage(level, logName, text, exception);
        } catch (...) {
            // There is nowhere left to report it, and the other appenders still want the message.
        }
    }
}

uint32_t Logger::GetAppenders(LogLevel level)
{
    const auto index = static_cast<size_t>(level);
    if (index >= levelCount)
        return 0;

    // Another thread's change may reset the masks between the computing and the read.
    uint32_t mask = masks[index];
    for (; mask == UndefinedAppenders; mask = masks[index])
        ConfigureAppenders();
    return mask;
}

void Logger::ConfigureAppenders()
{
    // Under the lock, so that a change on another thread cannot be overwritten with masks from before it.
    const std::lock_guard lock(logging::Config::lockObj());
    const std::shared_ptr<logging::Config> config = logging::Config::Current();
    for (size_t level = 0; level < levelCount; ++level)
        masks[level] = config->GetAppenders(logName, static_cast<LogLevel>(level));
}

void Logger::ResetAppenders()
{
    for (std::atomic<uint32_t>& mask : masks)
        mask = UndefinedAppenders;
}

} // namespace sdk
