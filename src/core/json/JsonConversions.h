#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The forgiving rules by which the server's texts are read as numbers and truth values.
namespace casino {

/// Drops any fraction: "12.9" is 12.
std::optional<int> intFromServerText(std::string_view text);

/// Rounds a fraction or an exponent to the nearest integer, provided that the number has no sign.
std::optional<int64_t> longFromServerText(std::string_view text);

/// Goes by the first character: a digit, or "t" or "f" in either case.
std::optional<bool> boolFromServerText(std::string_view text);

} // namespace casino
