/*
 * Turns text into numbers and booleans. The tryParse functions for numbers strip what
 * std::from_chars would refuse, let readWhole do the reading and give nothing on failure; float
 * and double share readReal, so both accept the same spellings. The parse functions call their
 * tryParse counterparts, and required turns an empty result into a Fault that quotes the caller's
 * untrimmed text.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

std::string_view bareNumber(std::string_view text)
{
    // Blank text gives npos, which min caps at the size; on the next line npos + 1 wraps to 0, so
    // the result is empty and fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpaceCharacters), text.size()));
    text = text.substr(0, text.find_last_not_of(whiteSpaceCharacters) + 1);
    // from_chars takes no leading plus. "+-5" keeps its plus, so it fails instead of reading as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <typename T, typename... Options>
std::optional<T> readWhole(std::string_view text, Options... options)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // "12x" reads as 12 but stops before the end, so it is refused.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<double> readReal(std::string_view text)
{
    text = bareNumber(text);
    // Declared out here because `text` may point into it until the function returns.
    std::string ungrouped;
    if (text.find(',') != std::string_view::npos && !text.starts_with(',')) {
        // Only the part before the point or exponent loses its commas: "1,234.5" becomes "1234.5",
        // while "1.2,3" keeps its comma and fails in readWhole.
        const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
        ungrouped = replaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
        text = ungrouped;
    }
    const std::optional<double> value = readWhole<double>(text);
    const bool isSpelledOut = text == "NaN" || text == "Infinity" || text == "-Infinity";
    // from_chars also accepts forms such as "inf" and "nan"; of the non-finite values, only the
    // three exact spellings pass.
    return value && (std::isfinite(*value) || isSpelledOut) ? value : std::nullopt;
}

template <typename T>
T required(std::optional<T> value, std::string_view text, std::string_view kind)
{
    if (!value)
        throw Fault("\"" + std::string(text) + "\" is not " + std::string(kind));
    return *value;
}

} // namespace

std::optional<int> tryParseInt(std::string_view text)
{
    return readWhole<int>(bareNumber(text));
}

std::optional<int64_t> tryParseLong(std::string_view text)
{
    return readWhole<int64_t>(bareNumber(text));
}

std::optional<int64_t> tryParseHex(std::string_view text)
{
    // Reading as unsigned lets all 64 bits be given, so "FFFFFFFFFFFFFFFF" yields -1. Signs and a
    // "0x" prefix are refused.
    return readWhole<uint64_t>(trim(text), 16);
}

std::optional<float> tryParseFloat(std::string_view text)
{
    const std::optional<double> value = readReal(text);
    // A finite double too large for a float, such as 1e39, gives nothing, but a spelled-out
    // infinity passes through.
    if (!value || (std::isfinite(*value) && !std::isfinite(static_cast<float>(*value))))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> tryParseDouble(std::string_view text)
{
    return readReal(text);
}

std::optional<bool> tryParseBool(std::string_view text)
{
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

int parseInt(std::string_view text)
{
    return required(tryParseInt(text), text, "a 32-bit integer");
}

int64_t parseLong(std::string_view text)
{
    return required(tryParseLong(text), text, "a 64-bit integer");
}

float parseFloat(std::string_view text)
{
    return required(tryParseFloat(text), text, "a number");
}

double parseDouble(std::string_view text)
{
    return required(tryParseDouble(text), text, "a number");
}

bool parseBool(std::string_view text)
{
    return required(tryParseBool(text), text, "true or false");
}

} // namespace platform
