#pragma once

#include <string>

namespace economy {

/// The library's keyed hash and its identifiers.
class CryptoUtils {
public:
    /// HMAC-SHA256 of the message keyed with the secret, both taken as ASCII, in 64 lower-case hexadecimal digits.
    static std::string HmacForKeyAndData(const std::string& secret, const std::string& message);
    /// A new random identifier, such as 0f8fad5b-d9cb-469f-a165-70867728950e.
    static std::string GenerateGuid();
};

} // namespace economy
