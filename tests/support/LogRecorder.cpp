#include "tests/support/LogRecorder.h"

#include <utility>

namespace casino {

LogRecorder::LogRecorder()
{
    LogOutput::addListener({this, &LogRecorder::record});
}

LogRecorder::~LogRecorder()
{
    LogOutput::removeListener({this, &LogRecorder::record});
}

std::string LogRecorder::take()
{
    return std::exchange(messages, {});
}

void LogRecorder::record(LogLevel level, const std::string& message)
{
    if (level != LogLevel::Info)
        messages += message + "\n";
}

} // namespace casino
