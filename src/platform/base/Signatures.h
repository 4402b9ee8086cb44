#pragma once

#include <string>
#include <string_view>

/// Signatures by a key pair: only the holder of the private key can make one, and anyone with the public key can check
/// it. Keys are PEM text, signatures raw bytes. Failures are reported by the result and never thrown.
namespace platform::Signatures {

struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair newKeyPair();
/// Empty for a text that is no private key.
std::string publicKeyOf(std::string_view privateKey);

/// Empty when the key cannot sign.
std::string sign(std::string_view privateKey, std::string_view data);
bool verify(std::string_view publicKey, std::string_view data, std::string_view signature);

} // namespace platform::Signatures
