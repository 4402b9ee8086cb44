#pragma once

#include "platform/base/Handles.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <optional>
#include <string>

namespace platform {

class DataNode;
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
    /// The name of a plain rectangle, which needs no file.
    static constexpr std::string_view white = "White";

    /// The name of a texture: a content file or an emoji.
    std::string image;
    /// Its natural size in UI units, where that is not the texture's.
    std::optional<Vec2> size;
    /// In the same units.
    Border border;
    /// Multiplies the sprite's colour, so that one picture can serve several names.
    Color color;

    /// From a texture's name, or an object with these fields whose image is `name` unless it says otherwise.
    static SpriteImage read(const std::string& name, const DataNode& entry);

    Shared<Texture> texture() const;
    Vec2 naturalSize() const;
    /// An emoji or a plain rectangle has none, unless `size` gives it one.
    bool hasNaturalSize() const;
};

} // namespace platform
