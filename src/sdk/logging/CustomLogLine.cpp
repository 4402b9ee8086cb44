/*
 * Builds a log line's coloured text once, tells whether two lines are the same, and composes what
 * the panel shows.
 */
#include "sdk/logging/CustomLogLine.h"

#include "core/scene/colors/CommonColor.h"
#include "platform/base/Format.h"

namespace CustomLog {

using platform::formatText;

LogLine::LogLine(const std::string& message, platform::Color color, std::string rawStackTrace, std::string tag)
    : text(formatText("<color=#{0}>{1}</color>", casino::CommonColor::colorToHex(color), message))
    , rawStackTrace(std::move(rawStackTrace))
    , tag(std::move(tag))
    , color(color)
{
}

bool LogLine::repeats(const LogLine& other) const
{
    // The text includes the colour's code, so the same message in another colour is no repeat.
    // Count and expansion are left out, as they change after logging.
    return text == other.text && rawStackTrace == other.rawStackTrace && tag == other.tag;
}

std::string LogLine::displayedText() const
{
    const std::string shown = isExpanded ? formatText("{0}\n<color=#888888>{1}</color>", text, rawStackTrace) : text;
    return count > 1 ? formatText("<color=#888888>(x{0})</color> {1}", count, shown) : shown;
}

} // namespace CustomLog
