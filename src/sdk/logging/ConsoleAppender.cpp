/*
 * Formats a log message as one text and passes it to the engine's log at a matching severity,
 * followed by the exception if there is one.
 */
#include "sdk/logging/ConsoleAppender.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "sdk/util/TimeUtil.h"

#include <array>
#include <cmath>

namespace sdk {

namespace {

// Indexed by the value of LogLevel, so the order must follow that enumeration.
constexpr std::array levelIndicators = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR"};

std::string localTimeWithOffset()
{
    const DateTime now = TimeUtil::wallClock();
    const DateTime local = now.toLocalTime();
    // The sign is written separately, so the division works on the absolute offset: 330 minutes
    // behind gives 330 / 60 = 5 and 330 % 60 = 30, shown as -05:30.
    const long minutes = std::lround(std::abs((local - now).totalMinutes()));
    return platform::formatText("{0}{1}{2:00}:{3:00}", local.toString("yyyy-MM-dd HH:mm:ss.fffffff"),
        local < now ? '-' : '+', minutes / 60, minutes % 60);
}

} // namespace

void ConsoleAppender::WriteMessage(
    LogLevel level, const std::string& name, const std::string& message, const ExceptionPtr& exception)
{
    const std::string text =
        platform::formatText(exception ? "{0} [{1}] {2}: {3} - with exception:" : "{0} [{1}] {2}: {3}",
            localTimeWithOffset(), name, levelIndicators.at(static_cast<size_t>(level)), message);

    if (level == LogLevel::Error)
        platform::logError(text);
    else if (level == LogLevel::Warn)
        platform::logWarning(text);
    else
        platform::logInfo(text);

    if (exception)
        platform::logException(*exception.as<std::exception>());
}

} // namespace sdk
