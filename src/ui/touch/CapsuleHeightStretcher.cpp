/*
 * Matches a capsule's height to a sprite's width or height plus an offset, again on every update.
 */
#include "ui/touch/CapsuleHeightStretcher.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(CapsuleHeightStretcher, RuxoCoroutineBehaviour);

void CapsuleHeightStretcher::describe(Description<CapsuleHeightStretcher>& type)
{
    type.field("capsule", &CapsuleHeightStretcher::capsule)
        .field("targetSprite", &CapsuleHeightStretcher::targetSprite)
        .field("spriteDimension", &CapsuleHeightStretcher::spriteDimension)
        .field("pixelOffset", &CapsuleHeightStretcher::pixelOffset);
}

void CapsuleHeightStretcher::update()
{
    if (!capsule || !targetSprite)
        return;
    // The local scale serves as the sprite's size here: a y of 120 with a pixelOffset of 10 gives
    // a height of 130.
    const Vec3 size = targetSprite->transform()->localScale();
    // Computed afresh from the sprite, so the offset does not add up over updates.
    capsule->height = (spriteDimension == Dimension::Y ? size.y : size.x) + pixelOffset;
}

} // namespace casino
