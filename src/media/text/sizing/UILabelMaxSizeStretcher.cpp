/*
 * Copies a sprite's size, plus an offset, to a label's line limits on each update, and does
 * nothing while either of the two is unset.
 */
#include "media/text/sizing/UILabelMaxSizeStretcher.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(UILabelMaxSizeStretcher, RuxoCoroutineBehaviour);

void UILabelMaxSizeStretcher::describe(Description<UILabelMaxSizeStretcher>& type)
{
    type.field("label", &UILabelMaxSizeStretcher::label)
        .field("targetSprite", &UILabelMaxSizeStretcher::targetSprite)
        .field("direction", &UILabelMaxSizeStretcher::direction)
        .field("pixelOffset", &UILabelMaxSizeStretcher::pixelOffset);
}

void UILabelMaxSizeStretcher::update()
{
    if (!label || !targetSprite)
        return;
    const Vec2 size = targetSprite->size() + pixelOffset;
    // BOTH passes this test and the next, while WIDTH and HEIGHT pass one each. A sprite 300.8
    // wide with an offset of -20 gives a line width of 280.
    if (direction != StretchDirection::HEIGHT)
        label->lineWidth = static_cast<int>(size.x);
    if (direction != StretchDirection::WIDTH)
        label->lineHeight = static_cast<int>(size.y);
}

} // namespace casino
