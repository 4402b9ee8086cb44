/*
 * Treats its texts as UTF-8 and decodes them to code points where a character may take several
 * bytes, so that no letter is cut in half. Line widths and stringRight count UTF-16 units instead,
 * while searches for ASCII marks such as a dot or a question mark can work on the bytes. The
 * helpers at the top settle what counts as a space, a digit or a letter for the methods below
 * them.
 */
#include "core/text/CommonText.h"

#include "platform/base/Strings.h"

#include <algorithm>

namespace casino {

namespace {

bool isWhiteSpace(char32_t c)
{
    constexpr std::u32string_view listed = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    // The range takes in the typographic spaces of various widths but stops before the zero-width
    // space at U+200B.
    return listed.find(c) != std::u32string_view::npos || (c >= U'\u2000' && c <= U'\u200A');
}

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

/// Beyond ASCII this goes by block: the alphabets from Latin to Greek, then kana, Chinese and Korean.
bool isLetter(char32_t c)
{
    if (c < 0xC0)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // The multiplication and division signs sit among the accented Latin letters, and U+1680 is a
    // space inside the same range, so these are taken out one by one.
    return (c < 0x2000 && c != U'×' && c != U'÷' && !isWhiteSpace(c)) || (c >= 0x3040 && c < 0xD800);
}

std::string textOf(char32_t character)
{
    return toUtf8(std::u32string_view(&character, 1));
}

template <typename T>
std::string joinNumbers(std::string_view delimiter, const List<T>& numbers)
{
    List<std::string> texts;
    for (const T number : numbers)
        texts.push_back(std::to_string(number));
    return join(texts, delimiter);
}

} // namespace

std::string CommonText::wrapText(std::string_view text, int lineChars)
{
    List<std::string> lines;
    for (const std::string& word : split(text, ' ')) {
        // Only the first piece of a word may join the line before it. Later pieces follow a line
        // break in the text itself, which has to stay a break.
        bool mayJoin = !lines.empty();
        for (const std::string& piece : split(word, '\n')) {
            // The strict comparison leaves room for the joining space: with 10 characters to a
            // line, "free" and "spins" add up to 9 and make a line of exactly 10.
            if (mayJoin && utf16Length(lines.back()) + utf16Length(piece) < lineChars)
                lines.back() += lines.back().empty() ? piece : " " + piece;
            else
                lines.push_back(piece);
            mayJoin = false;
        }
    }
    return join(lines, "\n");
}

std::string CommonText::makeVertical(std::string_view s)
{
    std::string result;
    for (const char32_t character : toUtf32(s)) {
        appendUtf8(result, character);
        // A line break in the input already ends its line, so it gets no second one. Either way
        // the result ends in a break, which is the one byte dropped after the loop.
        if (character != '\n')
            result += '\n';
    }
    if (!result.empty())
        result.pop_back();
    return result;
}

std::string CommonText::replaceSpacesWithNewLines(std::string_view original)
{
    std::u32string characters = toUtf32(original);
    std::ranges::replace_if(characters, isWhiteSpace, U'\n');
    return toUtf8(characters);
}

std::string CommonText::spaceOut(std::string_view original, int spaces)
{
    if (spaces < 1)
        return std::string(original);
    std::string result;
    for (const char32_t character : toUtf32(original))
        result.append(textOf(character)).append(spaces, ' ');
    // Trimming removes the spaces after the last character, so "abc" with 1 gives "a b c". It also
    // takes white space off the start of the original.
    return trim(result);
}

std::string CommonText::makeIdentifier(std::string_view s)
{
    std::string result;
    for (const char32_t character : toUtf32(toLower(s))) {
        // Digits and underscores count only once a letter has been kept, so "7 Wild_2" gives
        // "wild_2" and an identifier never starts with a digit.
        if (isLetter(character) || (!result.empty() && (isDigit(character) || character == '_')))
            appendUtf8(result, character);
    }
    return result;
}

std::string CommonText::snakeCaseToPascalCase(std::string_view s)
{
    std::string result;
    // Dropping empty parts means that each word has a first character to read. "free__spin" gives
    // "FreeSpin"; letters after the initial keep their case.
    for (const std::string& word : split(s, '_', EmptyParts::Drop)) {
        std::size_t afterInitial = 0;
        result += toUpper(textOf(nextCodePoint(word, afterInitial)));
        result += word.substr(afterInitial);
    }
    return result;
}

std::string CommonText::lowercaseBool(bool value)
{
    return value ? "true" : "false";
}

int CommonText::parseVersionString(std::string_view versionString)
{
    const List<std::string> parts = split(versionString, '.');
    // Two parts, as in "1.2", carry no build number and give 0, as does a last part that is not a
    // number.
    return parts.count() == 1 || parts.count() == 3 ? tryParseInt(parts.back()).value_or(0) : 0;
}

std::string CommonText::baseFilename(std::string_view filename)
{
    // Only the last extension goes: "a.tar.gz" gives "a.tar". Without a dot, rfind gives npos and
    // the whole name is kept.
    return std::string(filename.substr(0, filename.rfind('.')));
}

std::string CommonText::stringRight(std::string_view text, int length)
{
    // Cuts off the front part: for the last 2 of "abcdef" the prefix is 4 units long, which leaves
    // "ef".
    return std::string(text.substr(utf16Prefix(text, utf16Length(text) - length).size()));
}

std::string CommonText::firstNameLastInitial(std::string_view firstName, std::string_view lastName)
{
    if (lastName.empty())
        return std::string(firstName);
    // Decoding first keeps an accented initial whole, though it takes more than one byte.
    return std::string(firstName) + " " + textOf(toUtf32(lastName).front()) + ".";
}

std::string CommonText::joinLongs(std::string_view delimiter, const List<int64_t>& longs)
{
    return joinNumbers(delimiter, longs);
}

std::string CommonText::joinInts(std::string_view delimiter, const List<int>& ints)
{
    return joinNumbers(delimiter, ints);
}

std::string CommonText::stringCombine(const List<std::string>& items)
{
    return join(items, "");
}

int CommonText::countNumberOfSpecificCharacter(std::string_view s, char match)
{
    return static_cast<int>(std::ranges::count(s, match));
}

std::string CommonText::appendQuerystring(std::string_view url, std::string_view suffix)
{
    return std::string(url).append(containsText(url, "?") ? "&" : "?").append(suffix);
}

std::string CommonText::emptyCheck(std::string_view text1, std::string_view text2)
{
    return std::string(text1.empty() ? text2 : text1);
}

bool CommonText::IsNullOrWhiteSpace(std::string_view str)
{
    // nextCodePoint moves the position on. An empty text skips the loop and counts as white space.
    for (std::size_t position = 0; position < str.size();) {
        if (!isWhiteSpace(nextCodePoint(str, position)))
            return false;
    }
    return true;
}

bool CommonText::FastStartsWith(std::string_view str, std::string_view prefixStr)
{
    return !str.empty() && (str.starts_with(prefixStr) || prefixStr.starts_with(str));
}

bool CommonText::FastEndsWith(std::string_view str, std::string_view suffixStr)
{
    return !str.empty() && (str.ends_with(suffixStr) || suffixStr.ends_with(str));
}

} // namespace casino
