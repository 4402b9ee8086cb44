#include "economy/store/CryptoUtils.h"

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/SecureRandom.h"
#include "platform/base/Strings.h"

namespace economy {

using namespace platform;

namespace {

/// One byte for each UTF-16 unit, with '?' for one outside ASCII, as the service encodes the texts that it signs.
std::string asciiOf(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t codePoint = nextCodePoint(text, position);
        if (codePoint < 0x80)
            bytes += static_cast<char>(codePoint);
        else
            bytes.append(codePoint > 0xFFFF ? 2 : 1, '?');
    }
    return bytes;
}

} // namespace

std::string CryptoUtils::HmacForKeyAndData(const std::string& secret, const std::string& message)
{
    return toHex(hmacBytes(HashKind::Sha256, asciiOf(secret), asciiOf(message)));
}

std::string CryptoUtils::GenerateGuid()
{
    return newGuid();
}

} // namespace economy
