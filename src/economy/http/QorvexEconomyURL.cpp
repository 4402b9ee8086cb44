/*
 * Escapes text for addresses and form values, and takes escaped text and queries apart again.
 */
#include "economy/http/QorvexEconomyURL.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace economy {

std::string QorvexEconomyURL::Encode(std::string_view text)
{
    std::string encoded;
    for (const char16_t unit : platform::toUtf16(text)) {
        // The range check has to come before the cast: U+0141 cut down to a char would be 0x41,
        // "A", and would pass for a safe character.
        if (unit < 128 && safeChars.find(static_cast<char>(unit)) != std::string_view::npos)
            encoded += static_cast<char>(unit);
        else
            encoded += platform::formatText("%{0:X2}", static_cast<int>(unit));
    }
    return encoded;
}

std::string QorvexEconomyURL::Decode(std::string_view text)
{
    return platform::unescapeUrl(text);
}

platform::OrderedMap<std::string, std::string> QorvexEconomyURL::KeyValue(std::string_view query)
{
    platform::OrderedMap<std::string, std::string> pairs;
    if (query.empty())
        return pairs;
    // Pieces are split before they are decoded, so that an escaped "&" or "=" (%26, %3D) inside a
    // value does not break the pair.
    for (const std::string& piece : platform::split(query, "&")) {
        const auto parts = platform::split(piece, "=");
        if (parts.size() >= 2)
            pairs.set(Decode(parts[0]), Decode(parts[1]));
    }
    return pairs;
}

} // namespace economy
