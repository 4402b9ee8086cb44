/*
 * Converts between a DateTime and decimal text by shifting its ticks by one shared 1601 offset, so
 * the two functions undo each other.
 */
#include "services/StoredTime.h"

#include <charconv>

namespace casino::StoredTime {

namespace {

int64_t fileTimeStart()
{
    static const int64_t start = platform::DateTime(1601, 1, 1).ticks();
    return start;
}

} // namespace

std::string toFileTimeText(platform::DateTime utc)
{
    return std::to_string(utc.ticks() - fileTimeStart());
}

std::optional<platform::DateTime> fromFileTimeText(const std::string& text)
{
    int64_t fileTime = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
    // The whole text must parse: "12x", an empty text, a negative count or one beyond 64 bits
    // gives none.
    if (error != std::errc() || end != text.data() + text.size() || fileTime < 0)
        return std::nullopt;
    return platform::DateTime::fromTicks(fileTime + fileTimeStart());
}

} // namespace casino::StoredTime
