#pragma once

#include "platform/base/List.h"
#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What markup says about a character.
struct TextStyle {
    std::optional<Color> color;
    /// The character's size is the font size times `sizeFactor`, plus `sizeOffset`.
    float sizeFactor = 1;
    float sizeOffset = 0;
    /// The advance of every character, in font sizes; 0 leaves each its own.
    float monospace = 0;
    int link = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// A line through the middle of the letters, as a figure that no longer holds.
    bool strikethrough = false;
};

struct StyledCharacter {
    std::string text;
    TextStyle style;
};

/// A text split into characters, with its markup resolved. Anything that is not a known tag stays as text.
struct StyledText {
    List<StyledCharacter> characters;
    /// The value of each link tag, in order.
    List<std::string> links;

    static StyledText plain(std::string_view text, const TextStyle& style = {});
    /// "[rrggbb]" starts a colour and "[-]" ends it.
    static StyledText fromColorCodes(std::string_view text);
    /// The tags color, b, i, u, size, mspace and link.
    static StyledText fromTags(std::string_view text, const TextStyle& base = {});

    /// Moves the first character of `rest` to the end of this text.
    void take(std::string_view& rest, const TextStyle& style);
};

} // namespace platform
