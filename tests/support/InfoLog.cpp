/*
 * Stores each message the log sends between construction and destruction, whatever its level, so
 * that count() can find exact, whole-line matches.
 */
#include "tests/support/InfoLog.h"

#include <algorithm>

namespace casino {

InfoLog::InfoLog()
{
    LogOutput::addListener({this, &InfoLog::record});
}

InfoLog::~InfoLog()
{
    LogOutput::removeListener({this, &InfoLog::record});
}

int InfoLog::count(const std::string& line) const
{
    return static_cast<int>(std::ranges::count(lines, line));
}

void InfoLog::record(LogLevel, const std::string& message)
{
    lines.push_back(message);
}

} // namespace casino
