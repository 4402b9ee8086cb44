#pragma once

#include "platform/base/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 throughout. Positions count bytes unless a function's name says otherwise.
namespace platform {

inline constexpr std::string_view whiteSpaceCharacters = " \t\n\r\v\f";

enum class EmptyParts { Keep, Drop };

/// Splitting empty text gives one empty part.
List<std::string> split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
List<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
List<std::string> splitAny(std::string_view text, std::string_view separators, EmptyParts empty = EmptyParts::Keep);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

std::string trim(std::string_view text, std::string_view characters = whiteSpaceCharacters);
std::string trimStart(std::string_view text, std::string_view characters = whiteSpaceCharacters);
std::string trimEnd(std::string_view text, std::string_view characters = whiteSpaceCharacters);
bool isBlank(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string padLeft(std::string_view text, int width, char filler = ' ');
std::string padRight(std::string_view text, int width, char filler = ' ');

/// Throws a Fault when the range is not within the text.
std::string substring(std::string_view text, int start);
std::string substring(std::string_view text, int start, int length);

bool containsText(std::string_view text, std::string_view part);
/// The part's position, or -1.
int indexOfText(std::string_view text, std::string_view part, int start = 0);
int lastIndexOfText(std::string_view text, std::string_view part);

/// Case covers the Latin, Greek and Cyrillic alphabets, whatever the locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be a number within the type's range, apart from white space around it.
std::optional<int> tryParseInt(std::string_view text);
std::optional<int64_t> tryParseLong(std::string_view text);
std::optional<int64_t> tryParseHex(std::string_view text);
/// Commas between the digits before the point are allowed.
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> tryParseBool(std::string_view text);

/// These throw a Fault where the ones above give nothing.
int parseInt(std::string_view text);
int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);
bool parseBool(std::string_view text);

/// Reads the character at `position` and moves past it. A malformed byte reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& position);
bool isValidUtf8(std::string_view text);
void appendUtf8(std::string& text, char32_t codePoint);
std::u32string toUtf32(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(std::u16string_view text);
/// The number of characters.
int utf8Length(std::string_view text);
/// The number of 16-bit units, which is how servers and length limits count.
int utf16Length(std::string_view text);
/// The longest start of the text that has at most that many 16-bit units.
std::string utf16Prefix(std::string_view text, int units);

/// Percent-escapes all but letters, digits and "-_.~".
std::string escapeUrl(std::string_view text);
/// As escapeUrl, with a space written as "+".
std::string escapeFormField(std::string_view text);
/// A malformed escape stays as it is.
std::string unescapeUrl(std::string_view text);
std::string unescapeFormField(std::string_view text);

} // namespace platform
