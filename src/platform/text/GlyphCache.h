#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

struct Glyph;

/// How a glyph is thickened and blurred for a bold face, an outline or a shadow, in font sizes.
struct GlyphEffect {
    float growth = 0;
    float softness = 0;
};

/// A rasterised glyph on one of the cache's textures. The texture is empty when there is nothing to draw.
struct CachedGlyph {
    Shared<Texture> texture;
    Rect uvArea;
    /// From the pen, in font sizes.
    Rect area;
};

/// Keeps the glyphs that have been drawn, packed in rows on a few large textures so that a text is one batch.
namespace GlyphCache {

/// With `onNewestPage`, a glyph that is known only on an older page is rasterised again on the newest, so that a text
/// whose glyphs came to lie on several pages can gather them on one and be drawn in one batch.
CachedGlyph find(const Glyph& glyph, float pixelSize, GlyphEffect effect = {}, bool onNewestPage = false);
int pageCount();

/// For quads kept from an earlier find(): notes that the page is drawn from again, `area` of its pixels, or tells that
/// it has been let go, and so that its glyphs are to be found anew.
bool redraws(const Shared<Texture>& page, long area);

} // namespace GlyphCache

} // namespace platform
