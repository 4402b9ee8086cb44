/*
 * Centres a square for an inline picture on an emoji's ink, and rejects templates that name
 * pictures.
 */
#include "platform/text/InlinePictures.h"

#include "platform/templates/FieldSource.h"
#include "platform/text/Glyph.h"

#include <algorithm>

namespace platform {

Rect InlinePictures::areaOn(const Glyph& glyph) const
{
    const Vec2 middle{(glyph.left + glyph.right) / 2, (glyph.bottom + glyph.top) / 2};
    // Ink 10 wide and 8 high with `grows` at 1.2 gives 6, so a square of 12.
    const float half = std::max(glyph.right - glyph.left, glyph.top - glyph.bottom) * grows / 2;
    return Rect::between(middle - Vec2::one() * half, middle + Vec2::one() * half);
}

Shared<const InlinePictures> InlinePictures::fromData(const FieldSource& source)
{
    source.fail("a text's pictures are given by the game, not by a template");
}

} // namespace platform
