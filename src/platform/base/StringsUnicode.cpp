/*
 * Decodes, encodes and changes the case of UTF-8 text. Nearly everything rests on two functions:
 * nextCodePoint reads one character and advances a byte position, and appendUtf8 writes one
 * character. Both put U+FFFD in place of what is not a character, so the conversions built on them
 * accept malformed input without failing. Loops over UTF-8 rely on nextCodePoint moving at least
 * one byte on every call.
 */
#include "platform/base/Strings.h"

namespace platform {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;

// Surrogates are halves of UTF-16 pairs, not characters, so they are refused along with values
// above U+10FFFF.
bool isCharacter(char32_t codePoint)
{
    return codePoint < firstHighSurrogate || (codePoint > lastSurrogate && codePoint <= lastCodePoint);
}

int unitsOf(char32_t codePoint)
{
    return codePoint >= firstSupplementary ? 2 : 1;
}

/// Capitals from `first` to `last` in steps of `step`, whose small letters lie `offset` further on.
struct CaseRange {
    int first;
    int last;
    int offset;
    int step;

    // The step matters where capitals and small letters alternate: from 0x100 in steps of 2, 0x100
    // is a capital and 0x101 is not.
    bool hasCapital(int letter) const { return letter >= first && letter <= last && (letter - first) % step == 0; }
};

// Must stay sorted by `first`, since lowerOf stops early on that order. The gaps are deliberate in
// effect: 0xD7, the multiplication sign, lies between two ranges and so is left unchanged. 0x178
// has a negative offset because its small letter is 0xFF, 121 places back.
constexpr CaseRange caseRanges[] = {{'A', 'Z', 32, 1}, {0xC0, 0xD6, 32, 1}, {0xD8, 0xDE, 32, 1}, {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2}, {0x139, 0x147, 1, 2}, {0x14A, 0x176, 1, 2}, {0x178, 0x178, -121, 1}, {0x179, 0x17D, 1, 2},
    {0x391, 0x3A1, 32, 1}, {0x3A3, 0x3AB, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1}};

char32_t lowerOf(char32_t letter)
{
    for (const CaseRange& range : caseRanges) {
        if (range.hasCapital(letter))
            return letter + range.offset;
        if (static_cast<int>(letter) < range.first)
            break;
    }
    return letter;
}

// Undoes each range's offset and asks whether a capital lies there: 0xFF + 121 is 0x178, which is
// one. There is no early exit as in lowerOf, because the small letters are not in table order. For
// a letter below the offset the unsigned subtraction wraps, and as an int it is negative, so it
// matches no range.
char32_t upperOf(char32_t letter)
{
    for (const CaseRange& range : caseRanges) {
        if (range.hasCapital(letter - range.offset))
            return letter - range.offset;
    }
    return letter;
}

std::string mapCharacters(std::string_view text, char32_t (*map)(char32_t))
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        appendUtf8(result, map(nextCodePoint(text, position)));
    return result;
}

} // namespace

std::string toLower(std::string_view text)
{
    return mapCharacters(text, lowerOf);
}

std::string toUpper(std::string_view text)
{
    return mapCharacters(text, upperOf);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // Both letters of every pair in the table take the same number of bytes in UTF-8, so
    // well-formed texts of different sizes cannot match and need no conversion.
    return a.size() == b.size() && toLower(a) == toLower(b);
}

// Needs `position` to be less than the text's size. The position passes the lead byte at once and
// the followers only after every check has passed, so a malformed sequence costs one byte and
// reading resumes at the very next one.
char32_t nextCodePoint(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;

    const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 0x80 to 0xBF can only follow a lead, and those above 0xF7 lead nothing. The last test
    // keeps a sequence cut off by the end of the text from being read.
    if (lead < 0xC0 || lead > 0xF7 || followers > text.size() - position)
        return replacementCharacter;

    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three followers.
    // For E2 82 AC it leaves 2, and adding six bits per follower gives 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x3F >> followers);
    for (const char follower : text.substr(position, followers)) {
        if ((follower & 0xC0) != 0x80)
            return replacementCharacter;
        codePoint = codePoint << 6 | (follower & 0x3F);
    }

    // A character written in more bytes than it needs is malformed: C0 80 would decode to 0, below
    // the 0x80 that one follower requires.
    constexpr char32_t smallestForFollowers[] = {0, 0x80, 0x800, firstSupplementary};
    if (codePoint < smallestForFollowers[followers] || !isCharacter(codePoint))
        return replacementCharacter;
    position += followers;
    return codePoint;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        // A U+FFFD that is really in the text takes three bytes, so only a step of one byte marks
        // a malformed one.
        if (nextCodePoint(text, position) == replacementCharacter && position == start + 1)
            return false;
    }
    return true;
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    if (!isCharacter(codePoint))
        codePoint = replacementCharacter;

    constexpr unsigned leadForFollowers[] = {0, 0xC0, 0xE0, 0xF0};
    int followers = codePoint >= firstSupplementary ? 3 : codePoint >= 0x800 ? 2 : 1;
    // The lead takes the topmost bits and the loop writes six at a time, highest first. 0x20AC has
    // two followers: 0xE0 | 2 gives E2, then come 82 and AC.
    text += static_cast<char>(leadForFollowers[followers] | codePoint >> 6 * followers);
    while (followers-- > 0)
        text += static_cast<char>(0x80 | (codePoint >> 6 * followers & 0x3F));
}

std::u32string toUtf32(std::string_view text)
{
    std::u32string result;
    for (std::size_t position = 0; position < text.size();)
        result += nextCodePoint(text, position);
    return result;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string result;
    for (const char32_t codePoint : toUtf32(text)) {
        if (codePoint < firstSupplementary) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D. The low half can
            // use the code point itself, as subtracting 0x10000 leaves the lowest ten bits alone:
            // 0x200 gives DE00.
            result += static_cast<char16_t>(firstHighSurrogate + ((codePoint - firstSupplementary) >> 10));
            result += static_cast<char16_t>(firstLowSurrogate + (codePoint & 0x3FF));
        }
    }
    return result;
}

std::string toUtf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t codePoint : text)
        appendUtf8(result, codePoint);
    return result;
}

std::string toUtf8(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // A high surrogate counts only with a low one right after it. An unpaired half goes to
        // appendUtf8 as it is and comes out as U+FFFD.
        const bool startsPair = (codePoint & 0xFC00) == firstHighSurrogate && i + 1 < text.size()
            && (text[i + 1] & 0xFC00) == firstLowSurrogate;
        if (startsPair)
            codePoint = firstSupplementary + ((codePoint & 0x3FF) << 10 | (text[++i] & 0x3FF));
        appendUtf8(result, codePoint);
    }
    return result;
}

int utf8Length(std::string_view text)
{
    int length = 0;
    for (std::size_t position = 0; position < text.size(); ++length)
        nextCodePoint(text, position);
    return length;
}

int utf16Length(std::string_view text)
{
    int length = 0;
    for (std::size_t position = 0; position < text.size();)
        length += unitsOf(nextCodePoint(text, position));
    return length;
}

std::string utf16Prefix(std::string_view text, int units)
{
    std::size_t end = 0;
    // `end` moves only when a character has fitted whole, since the break skips the loop's last
    // clause. With two units left for "a" and then U+1F600, "a" leaves one, the pair needs two,
    // and the result is "a". Zero or negative units give empty text.
    for (std::size_t position = 0; position < text.size(); end = position) {
        units -= unitsOf(nextCodePoint(text, position));
        if (units < 0)
            break;
    }
    return std::string(text.substr(0, end));
}

} // namespace platform
