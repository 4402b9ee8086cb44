#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What surrounds a deflate stream: nothing, the two-byte zlib header and its checksum, or gzip's.
enum class Compression { Deflate, Zlib, Gzip };

inline constexpr std::size_t defaultDecompressedLimit = 64 << 20;

std::string compressBytes(std::string_view bytes, Compression format);

/// Gives nothing when the stream is damaged, cut short, or would grow beyond the limit.
std::optional<std::string> decompressBytes(
    std::string_view bytes, Compression format, std::size_t limit = defaultDecompressedLimit);

} // namespace platform
