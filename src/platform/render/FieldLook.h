#pragma once

namespace platform {

/// How a picture that holds a signed distance field, one byte a pixel, is drawn: where the drawn shape ends and how
/// softly. The field is at `edgeLevel` on the shape's own edge and changes by `levelsPerTexel` for each texel inwards
/// (up) or outwards (down), so one field draws the shape grown, shrunk or blurred, sharp at any size.
struct FieldLook {
    static constexpr float edgeLevel = 128;
    static constexpr float levelsPerTexel = 8;
    /// The lowest edge that can be asked for: beyond it the field holds nothing.
    static constexpr float lowestEdge = 1;

    /// The level at which the shape ends; 0 for a plain picture, which is drawn as it is.
    float edge = 0;
    /// The levels over which the edge fades, beyond the one pixel that smooths every edge.
    float softness = 0;

    bool isField() const { return edge > 0; }
    bool operator==(const FieldLook&) const = default;
};

} // namespace platform
