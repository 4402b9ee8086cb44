#pragma once

#include "platform/base/Handles.h"

#include <string_view>

namespace platform {
class Texture;
}

/// Emoji as pictures. Texture::find() knows them too: "🍒", or "🍒@256" for a size.
namespace platform::Emoji {

/// About the size at which the font holds them.
inline constexpr int standardSize = 128;

/// Whether the text is one character beyond ASCII, and so no file name.
bool isSymbol(std::string_view text);
/// A square texture with the emoji in its middle. A symbol that is no emoji comes out white, ready to be tinted.
Shared<Texture> texture(std::string_view symbol, int size = standardSize);

} // namespace platform::Emoji
