#pragma once

#include "platform/math/Color.h"

#include <string>

namespace CustomLog {

/// One line of the on-screen log. Its texts carry colour markup.
struct LogLine {
    LogLine(const std::string& message, platform::Color color, std::string rawStackTrace, std::string tag);

    bool repeats(const LogLine& other) const;

    /// The text, or with its stack when expanded, after the repeat count if there is one.
    std::string displayedText() const;

    std::string text;
    std::string rawStackTrace;
    std::string tag;
    platform::Color color;
    int count = 1;
    bool isExpanded = false;
};

} // namespace CustomLog
