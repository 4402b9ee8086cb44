#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

#include <string>

namespace platform {

class FieldSource;
struct Glyph;

/// Pictures that a text draws in place of some of its emoji, in the emoji's place: a machine's own drawing of a
/// symbol, say, where its texts name the symbol by its emoji.
class InlinePictures {
public:
    virtual ~InlinePictures() = default;

    /// The picture drawn for `character` where the emoji would show `pixelSide` pixels across, or none to keep the
    /// emoji.
    virtual Shared<Texture> pictureOf(const std::string& character, float pixelSide) const = 0;

    /// How much wider than the emoji its picture is drawn, for the room that a rim of its own takes.
    float grows = 1;

    /// Where the picture for an emoji stands, in the glyph's units from its pen: square on the middle of the emoji's
    /// ink, as wide as the ink's wider side and `grows` times that.
    Rect areaOn(const Glyph& glyph) const;

    /// The game gives a text its pictures, so a template that names some is at fault. Being a field all the same, the
    /// pictures go with a copy of the text, which shows what the original showed.
    static Shared<const InlinePictures> fromData(const FieldSource& source);
};

} // namespace platform
