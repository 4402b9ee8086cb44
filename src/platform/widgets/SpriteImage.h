#pragma once

#include "platform/base/Handles.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <optional>
#include <string>

namespace platform {

class FieldSource;
class Texture;

/// The widths of the rim that a sliced sprite does not stretch.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// One number, [sides, ends] or [left, top, right, bottom].
    static Border fromData(const FieldSource& source);
    bool operator==(const Border&) const = default;
};

/// The picture behind a sprite name.
struct SpriteImage {
    /// The name of a texture: a content file or an emoji.
    std::string image;
    /// Its natural size in UI units, where that is not the texture's.
    std::optional<Vec2> size;
    /// In the same units.
    Border border;
    /// Multiplies the sprite's colour, so that one picture can serve several names.
    Color color;

    /// A texture's name, or an object with these fields.
    static SpriteImage fromData(const FieldSource& source);

    Shared<Texture> texture() const;
    Vec2 naturalSize() const;
    /// An emoji has none, unless `size` gives it one.
    bool hasNaturalSize() const;
};

} // namespace platform
