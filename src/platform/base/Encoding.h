#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Bytes are held in a std::string throughout.
namespace platform {

std::string toBase64(std::string_view bytes);
/// With "-" and "_" for "+" and "/", and no padding.
std::string toBase64Url(std::string_view bytes);
/// Reads either alphabet, padded or not, and skips white space.
std::optional<std::string> fromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view text);

} // namespace platform
