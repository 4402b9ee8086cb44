/*
 * Measures the first character of a UTF-8 text by decoding one code point at a time and adding up
 * the bytes of whatever belongs to it. The result is a view into the caller's text, so it must not
 * outlive that.
 */
#include "platform/text/Characters.h"

#include "platform/base/Strings.h"

namespace platform::Characters {

namespace {

constexpr char32_t joiner = 0x200D;
constexpr char32_t textSelector = 0xFE0E;
constexpr char32_t emojiSelector = 0xFE0F;
constexpr char32_t keycap = 0x20E3;
constexpr char32_t firstPictograph = 0x1F000;

struct Decoded {
    char32_t codePoint = 0;
    size_t length = 0;
};

Decoded decode(std::string_view text)
{
    // Length 0 and code point 0 match no joiner or modifier, which is what ends the loop in
    // first() at the end of the text.
    if (text.empty())
        return {};
    size_t length = 0;
    const char32_t codePoint = nextCodePoint(text, length);
    return {codePoint, length};
}

bool isFlagLetter(char32_t codePoint)
{
    return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF;
}

bool isModifier(char32_t codePoint)
{
    const bool isSkinTone = codePoint >= 0x1F3FB && codePoint <= 0x1F3FF;
    const bool isFlagTag = codePoint >= 0xE0020 && codePoint <= 0xE007F;
    return isSkinTone || isFlagTag || codePoint == textSelector || codePoint == emojiSelector || codePoint == keycap;
}

} // namespace

char32_t firstCodePoint(std::string_view text)
{
    return decode(text).codePoint;
}

std::string_view first(std::string_view text)
{
    const Decoded start = decode(text);
    size_t length = start.length;
    // Flag letters pair up from the start, so four in a row give two flags.
    if (const Decoded next = decode(text.substr(length)); isFlagLetter(start.codePoint) && isFlagLetter(next.codePoint))
        return text.substr(0, length + next.length);

    for (;;) {
        const Decoded next = decode(text.substr(length));
        // A joiner takes the code point after it along, whatever that is: 4 bytes, a 3-byte joiner
        // and 4 more make 11. At the text's end it adds just itself.
        if (next.codePoint == joiner)
            length += next.length + decode(text.substr(length + next.length)).length;
        else if (isModifier(next.codePoint))
            length += next.length;
        else
            return text.substr(0, length);
    }
}

bool isEmoji(std::string_view character)
{
    // The few older symbols that are pictures by default although the fallback font has them too.
    constexpr std::u32string_view olderPictures = U"☔☕⚓⚡⚪⚫⚽";
    const Decoded start = decode(character);
    const char32_t next = decode(character.substr(start.length)).codePoint;
    // An explicit text selector wins even over a pictograph, so this test comes first.
    if (next == textSelector)
        return false;
    return next == emojiSelector || start.codePoint >= firstPictograph
        || olderPictures.find(start.codePoint) != olderPictures.npos;
}

} // namespace platform::Characters
