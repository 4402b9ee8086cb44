/*
 * Gathers log messages of levels other than Info into one string. take() hands that text over and
 * empties it, so expectNoWarnings() judges only what came since the last take and clears it too.
 */
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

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

void LogRecorder::expectNoWarnings(const std::string& heading)
{
    const std::string warnings = take();
    EXPECT_TRUE(warnings.empty()) << heading << ":\n" << warnings;
}

void LogRecorder::record(LogLevel level, const std::string& message)
{
    if (level != LogLevel::Info)
        messages += message + "\n";
}

} // namespace casino
