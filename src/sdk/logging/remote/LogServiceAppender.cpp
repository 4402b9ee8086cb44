/*
 * Filters each message, flattens it with its exception or stack trace into a string map, and
 * passes that to the log service. WriteMessage decides what is kept and how many entries it makes,
 * and Send builds and dispatches each one. Only the final call to the service runs on the service
 * thread; sampling, formatting and the modifiers run on the thread that logs.
 */
#include "sdk/logging/remote/LogServiceAppender.h"

#include "platform/base/Strings.h"
#include "sdk/logging/Config.h"
#include "sdk/logging/LogSampler.h"
#include "sdk/logging/remote/ILogService.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tasks/AggregateException.h"
#include "sdk/threads/IThreadDispatcher.h"

namespace sdk::remotelog {

namespace {

/// Sending what is logged about sending would never end.
bool isAboutRemoteLogging(const std::string& name, const std::string& message)
{
    // These texts are tied to other code: "log/v1" begins the paths that LogService posts to, and
    // "Dropping log messages" is part of an error that BatchedLogService logs. Change them
    // together, or failures to send will produce more entries to send.
    return platform::containsText(message, "log/v1") || platform::containsText(message, "Dropping log messages")
        || platform::containsText(name, "sdk.remotelog");
}

void addException(StringMap& entry, const ExceptionPtr& exception)
{
    // Walks to the root cause, whose message and stack trace are the ones sent, while the type
    // names keep the whole chain: A caused by B caused by C gives "A-B-C".
    ExceptionPtr innermost = exception;
    std::string types = exception.typeName();
    while (innermost.InnerException()) {
        innermost = innermost.InnerException();
        types += "-" + innermost.typeName();
    }
    entry.set("stackTrace", innermost.StackTrace());
    entry.set("exceptionType", types);
    entry.set("exceptionMessage", innermost.Message());
}

} // namespace

LogServiceAppender::LogServiceAppender(std::shared_ptr<LogSampler> logSampler, std::shared_ptr<ILogService> logService,
    std::shared_ptr<IThreadDispatcher> serviceThread, Modifiers entryModifiers)
    : logSampler(std::move(logSampler))
    , logService(std::move(logService))
    , serviceThread(std::move(serviceThread))
    , modifiers(std::move(entryModifiers))
{
}

void LogServiceAppender::WriteMessage(
    LogLevel level, const std::string& name, const std::string& message, const ExceptionPtr& exception)
{
    if ((logSampler && !logSampler->IsSampled(logging::Config::PlayerId())) || isAboutRemoteLogging(name, message))
        return;

    // Each inner exception gets an entry of its own with the same message, so three of them make
    // three entries. Sampling was decided once above, so they are kept or dropped together.
    if (const auto* aggregate = exception.as<AggregateException>()) {
        const AggregateException flattened = aggregate->Flatten();
        for (const ExceptionPtr& inner : flattened.InnerExceptions())
            Send({level, name, message, inner, std::nullopt, TimeUtil::CurrentDateTime()});
    } else if (exception) {
        Send({level, name, message, exception, std::nullopt, TimeUtil::CurrentDateTime()});
    } else {
        Send({level, name, message, nullptr, StackTrace::capture(1), TimeUtil::CurrentDateTime()});
    }
}

void LogServiceAppender::Send(const LogMessage& logMessage)
{
    const std::string level = platform::toLower(platform::enumName(logMessage.Level));
    // The "+00:00" is fixed text and not derived from the time, so TimeOccurred has to be in UTC.
    StringMap entry{
        {"logName", logMessage.Name},
        {"logLevel", level},
        {"message", logMessage.Message},
        {"occurredAtTime", logMessage.TimeOccurred.toString("yyyy-MM-dd HH:mm:ss") + "+00:00"},
        {"occurredAtTs", std::to_string(TimeUtil::DateTimeToTimestamp(logMessage.TimeOccurred))},
    };
    if (logMessage.LogStackTrace)
        entry.set("stackTrace", logMessage.LogStackTrace->ToString());
    if (logMessage.Exception)
        addException(entry, logMessage.Exception);
    // Modifiers run last and so see the complete entry. The level passed to Log was taken earlier,
    // so changing "logLevel" here does not alter it.
    for (const auto& modifier : modifiers)
        modifier->Modify(entry);

    // The lambda holds the service and not this appender, so it can still run after the appender
    // is gone.
    serviceThread->Invoke([service = logService, level, entry = std::move(entry)] {
        ServiceUtils::IgnoreErrors(service->Log(level, entry));
    });
}

} // namespace sdk::remotelog
