#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class HashKind { Md5, Sha1, Sha256 };

/// The digest as raw bytes.
std::string hashBytes(HashKind kind, std::string_view data);
std::string hmacBytes(HashKind kind, std::string_view key, std::string_view data);

/// The digest in lower-case hexadecimal.
std::string md5Hex(std::string_view data);
std::string sha1Hex(std::string_view data);
std::string sha256Hex(std::string_view data);

uint32_t crc32Of(std::string_view data);

/// Compares in a time that does not tell where two secrets differ.
bool secretsEqual(std::string_view a, std::string_view b);

} // namespace platform
