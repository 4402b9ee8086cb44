/*
 * Parses a logging rule from one line of text and decides whether a rule covers a given logger,
 * level and player.
 */
#include "sdk/logging/LogConfig.h"

#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

namespace sdk::logging {

namespace {

// The order of these names is the order of the fields in a line.
enum Field { enableField, levelField, patternField, appendersField, playerIdsField };

LogLevel parseLevel(const std::string& text)
{
    if (const auto level = platform::enumFromName<LogLevel>(platform::trim(text), true))
        return *level;
    // A level may also be given by its number, so 2 means Info.
    if (const auto number = platform::tryParseInt(text))
        return static_cast<LogLevel>(*number);
    throw ArgumentException("There is no log level " + text);
}

std::set<std::string> parseSet(const std::string& text)
{
    std::set<std::string> items;
    for (const std::string& item : platform::split(text, ','))
        items.insert(platform::trim(item));
    return items;
}

} // namespace

LogConfig::LogConfig(bool enable, LogLevel level, std::string_view pattern, std::set<std::string> appenders,
    std::set<std::string> playerIds)
    : Enable(enable)
    , Level(level)
    , Pattern(pattern)
    , Appenders(std::move(appenders))
    , PlayerIds(std::move(playerIds))
{
}

std::shared_ptr<LogConfig> LogConfig::parse(std::string_view line)
{
    if (line.empty())
        return nullptr;
    // The line's first character is its separator: "|enable|Info|.*|console" splits at each bar
    // into four fields. A pattern that contains a bar needs a line starting with another
    // character.
    const platform::List<std::string> fields = platform::split(line.substr(1), line.front());
    if (!fields.hasIndex(appendersField))
        return nullptr;

    // Any first field other than "enable" makes a disabling rule. Appender names are lowered to
    // match the keys of Config's table, while player ids keep their case.
    return std::make_shared<LogConfig>(platform::toLower(fields[enableField]) == "enable",
        parseLevel(fields[levelField]), fields[patternField], parseSet(platform::toLower(fields[appendersField])),
        fields.hasIndex(playerIdsField) ? parseSet(fields[playerIdsField]) : std::set<std::string>());
}

bool LogConfig::appliesTo(
    const std::string& loggerName, LogLevel level, const std::optional<std::string>& playerId) const
{
    const bool isForPlayer = PlayerIds.empty() || (playerId && PlayerIds.contains(*playerId));
    // The level is a lower bound for enabling and an upper one for disabling: at Warn, an enabling
    // rule covers Warn and Error, a disabling one Trace to Warn.
    const bool coversLevel = Enable ? level >= Level : level <= Level;
    return isForPlayer && coversLevel && Pattern.isMatch(loggerName);
}

} // namespace sdk::logging
