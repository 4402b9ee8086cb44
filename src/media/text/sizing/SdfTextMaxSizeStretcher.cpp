/*
 * Sizes a rich text's box from a sprite on each update, so that the text follows when the sprite
 * or the offset changes.
 */
#include "media/text/sizing/SdfTextMaxSizeStretcher.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(SdfTextMaxSizeStretcher, Component);

void SdfTextMaxSizeStretcher::describe(Description<SdfTextMaxSizeStretcher>& type)
{
    type.field("label", &SdfTextMaxSizeStretcher::label)
        .field("targetSprite", &SdfTextMaxSizeStretcher::targetSprite)
        .field("direction", &SdfTextMaxSizeStretcher::direction)
        .field("pixelOffset", &SdfTextMaxSizeStretcher::pixelOffset);
}

void SdfTextMaxSizeStretcher::update()
{
    if (!label || !targetSprite)
        return;
    const Vec2 size = targetSprite->size() + pixelOffset;
    // Fractions are cut off, so 199.7 becomes 199. A side that the direction leaves out keeps the
    // box's present value.
    label->boxSize = stretched(label->boxSize, {std::trunc(size.x), std::trunc(size.y)}, direction);
}

} // namespace casino
