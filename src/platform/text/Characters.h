#pragma once

#include <string_view>

/// Splits UTF-8 text into what a reader sees as characters.
namespace platform::Characters {

/// The first code point; the replacement character for bytes that are no UTF-8.
char32_t firstCodePoint(std::string_view text);
/// The first character: one code point, or a whole emoji sequence. Empty only for an empty text.
std::string_view first(std::string_view text);
/// Whether a character is meant as a colour picture even where a text font has a glyph for it.
bool isEmoji(std::string_view character);

} // namespace platform::Characters
