#pragma once

#include "core/Prelude.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

/// Keeps streamed images on the device, each beside a note of the content version that it came from.
class ImageFileCache {
public:
    /// The image's path in the cache, without an ending. Empty when the device has no cache folder.
    static std::string nameFor(const std::string& imagePath);

    /// Of whatever version.
    static bool has(const std::string& imagePath);

    /// An image that is out of date or unreadable is deleted.
    static Shared<Texture> read(const std::string& imagePath);
    static void write(const std::string& imagePath, std::string_view bytes);
};

} // namespace casino
