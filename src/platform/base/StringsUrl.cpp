/*
 * Escapes and unescapes text for URLs byte by byte, so a character beyond ASCII becomes several
 * escapes: C3 A9 is written "%C3%A9". The form field functions wrap the URL ones and differ only
 * in how they treat spaces and plus signs.
 */
#include "platform/base/Encoding.h"
#include "platform/base/Strings.h"

namespace platform {

namespace {

bool isUnreserved(char c)
{
    const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return isLetterOrDigit || c == '-' || c == '_' || c == '.' || c == '~';
}

} // namespace

std::string escapeUrl(std::string_view text)
{
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string result;
    // The byte is unsigned so that the shift below gives an index from 0 to 15 even above 0x7F.
    for (const unsigned char byte : text) {
        if (isUnreserved(byte))
            result += byte;
        else
            result += {'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
    }
    return result;
}

std::string escapeFormField(std::string_view text)
{
    // By now a literal "%" is "%25" and a literal "+" is "%2B", so "%20" can only have come from a
    // space: "a b+c" gives "a+b%2Bc".
    return replaceAll(escapeUrl(text), "%20", "+");
}

std::string unescapeUrl(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const auto escaped = text[0] == '%' && text.size() >= 3 ? fromHex(text.substr(1, 2)) : std::nullopt;
        result += escaped ? escaped->front() : text[0];
        // After a malformed escape only the "%" is passed, so a good escape right behind it is
        // still found.
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

std::string unescapeFormField(std::string_view text)
{
    // Plus signs must go first; after unescaping, one that came from "%2B" would turn into a space
    // too.
    return unescapeUrl(replaceAll(text, "+", " "));
}

} // namespace platform
