#pragma once

#include "platform/base/Regex.h"
#include "sdk/logging/IAppender.h"

#include <set>

namespace sdk::logging {

/// One rule of the logging configuration. An enabling rule covers its level and those above it, a disabling rule its
/// level and those below.
struct LogConfig {
    /// Throws when the pattern is not a regular expression.
    LogConfig(bool enable, LogLevel level, std::string_view pattern, std::set<std::string> appenders,
        std::set<std::string> playerIds = {});

    /// Reads a line such as "|enable|Info|.*|console,file|player1,player2", whose first character is its separator.
    /// A line with too few fields gives null; an unknown level or a bad pattern throws.
    static std::shared_ptr<LogConfig> parse(std::string_view line);

    bool appliesTo(const std::string& loggerName, LogLevel level, const std::optional<std::string>& playerId) const;

    bool Enable;
    LogLevel Level;
    platform::Regex Pattern;
    std::set<std::string> Appenders;

    /// Empty for a rule that is for every player.
    std::set<std::string> PlayerIds;
};

} // namespace sdk::logging
