#pragma once

#include "platform/render/FieldLook.h"
#include "platform/text/GlyphCache.h"

#include <cstdint>
#include <vector>

namespace platform {

struct Glyph;
struct GlyphBitmap;

/// Glyphs drawn from signed distance fields. Each glyph of a face is rasterised once, whatever the size, scale,
/// outline, shadow or glow that it is drawn with, and the glyphs of a face share a page while they fit, so a text is
/// one batch and a size that animates costs nothing new. Glyphs in their own colours, as emoji are, are not fields:
/// they are left to the glyph cache.
namespace FieldGlyphs {

/// Texels of a field for one font size.
inline constexpr float emTexels = 64;
/// How far the field reaches beyond the ink, in texels; what is grown or softened further is cut off there.
inline constexpr int reachTexels = 16;
/// A glyph is drawn this many times as large as its field, and each texel takes the mean distance of its pixels,
/// which places the edge to a fraction of a texel.
inline constexpr int oversampling = 2;

/// The glyph's field; its texture is empty when it has nothing to draw.
CachedGlyph find(const Glyph& glyph);

/// Only the part of a glyph's field within `margin` font sizes of its ink, which is all that a look reaching no further
/// draws on.
CachedGlyph around(const CachedGlyph& field, const Glyph& glyph, float margin);

/// How far beyond the ink a look may draw, in font sizes, for glyphs drawn `pixelsPerSize` pixels to a font size.
float reachOf(FieldLook look, float pixelsPerSize);

/// The glyph as it is drawn, grown by `growth` font sizes (shrunk if negative) with its edge fading over `softness`.
FieldLook look(float growth = 0, float softness = 0);

/// Lets go of every page, on each game reset and at shutdown, so that what comes after keeps no glyph of the screens
/// before it.
void resetStaticClassData();

/// Whether a texture is one of the pages now, which stay as long as their glyphs may be drawn. A page that grows is a
/// texture anew.
bool holds(const Shared<Texture>& page);
int pageCount();
/// How many glyphs have been rasterised.
int glyphCount();
/// What the pages take.
int64_t pageBytes();

/// A glyph's distance field: a level a texel in rows from the top, reaching `reachTexels` beyond the ink on every side.
struct Field {
    int width = 0;
    int height = 0;
    /// Where its top left corner lies from the pen on the baseline, in texels, with y up.
    float left = 0;
    float top = 0;
    std::vector<uint8_t> levels;
};

/// The field of a picture of a glyph, with its ink in alpha, drawn `scale` times as large as the field's texels.
Field fieldOf(const GlyphBitmap& picture, int scale);

} // namespace FieldGlyphs

} // namespace platform
