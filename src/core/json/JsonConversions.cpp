/*
 * Reads numbers and truth values from text by rules looser than plain parsing, and gives nothing
 * when a text does not fit, so that the caller can choose the fallback.
 */
#include "core/json/JsonConversions.h"

#include "core/Prelude.h"
#include "platform/base/Strings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace casino {

std::optional<int> intFromServerText(std::string_view text)
{
    return tryParseInt(text.substr(0, text.find('.')));
}

std::optional<int64_t> longFromServerText(std::string_view text)
{
    if (const std::optional<int64_t> whole = tryParseLong(text))
        return whole;
    // Keeps out a leading minus as well as "inf" and "nan", which from_chars would accept.
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;

    // A double would lose the last digits of a large amount of credits.
    long double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "1.5e3" gives 1500, while "1.5x" gives none.
    if (error != std::errc() || stop != end)
        return std::nullopt;

    number = std::nearbyint(number);
    // Tested before the cast, which is undefined for a value out of range.
    if (number > static_cast<long double>(std::numeric_limits<int64_t>::max())) {
        logError("JSON.getLong() - Decimal value that was in exponential notation of a long was too large to be "
                 "converted into a long!");
        return std::nullopt;
    }
    return static_cast<int64_t>(number);
}

std::optional<bool> boolFromServerText(std::string_view text)
{
    // The space stands in for an empty text and matches neither test, so the result is none.
    const char first = text.empty() ? ' ' : text.front();
    if (first == '0' || first == 'F' || first == 'f')
        return false;
    if ((first >= '1' && first <= '9') || first == 'T' || first == 't')
        return true;
    return std::nullopt;
}

} // namespace casino
