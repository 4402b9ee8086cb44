/*
 * Converts bytes to Base64 and hexadecimal text and back. Base64 goes through OpenSSL's block
 * functions, which work on whole groups of three bytes and four digits, so the code around them
 * handles sizes, padding and the second alphabet. The decoders return nothing for malformed input.
 */
#include "platform/base/Encoding.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <openssl/evp.h>

namespace platform {

std::string toBase64(std::string_view bytes)
{
    // The encoder also writes a closing zero, which the string has room for.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
        bytes.size());
    return text;
}

std::string toBase64Url(std::string_view bytes)
{
    std::string text = trimEnd(toBase64(bytes), "=");
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> fromBase64(std::string_view text)
{
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            digits += c == '-' ? '+' : c == '_' ? '/' : c;
    }
    digits = trimEnd(digits, "=");
    // Worked out before filling up: two digits carry one whole byte and three carry two.
    const std::size_t byteCount = digits.size() * 3 / 4;
    // A single left-over digit holds six bits, too few for a byte. An "=" still present here stood
    // before other digits.
    if (digits.size() % 4 == 1 || containsText(digits, "="))
        return std::nullopt;

    // The decoder takes whole groups only. "A" stands for zero bits, which are cut off again below.
    digits.resize((digits.size() + 3) / 4 * 4, 'A');
    std::string bytes(digits.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(digits.data()), digits.size());
    if (written != std::ssize(bytes))
        return std::nullopt;
    // "QQ" was decoded as "QQAA" to three bytes, of which only the first, "A", is real.
    bytes.resize(byteCount);
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that bytes from 0x80 up do not become negative indices.
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

std::optional<std::string> fromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        const char* end = text.data() + 2;
        // Parsing must use up both digits. Stopping early, as at the "x" of "0x", means that one
        // is not a digit.
        if (std::from_chars(text.data(), end, byte, 16).ptr != end)
            return std::nullopt;
        bytes += byte;
    }
    return bytes;
}

} // namespace platform
