/*
 * Recomputes the width of stretchSprite on each update, so that it follows changes in the screen
 * width, in the other sprite and in pixelOffset. It does nothing until both sprites are set.
 */
#include "ui/layout/StretchBySpriteAndScreen.h"

#include "core/scene/CommonTransform.h"
#include "platform/base/Format.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(StretchBySpriteAndScreen, Component);

void StretchBySpriteAndScreen::describe(Description<StretchBySpriteAndScreen>& type)
{
    type.field("stretchSprite", &StretchBySpriteAndScreen::stretchSprite)
        .field("offsetSprite", &StretchBySpriteAndScreen::offsetSprite)
        .field("pixelOffset", &StretchBySpriteAndScreen::pixelOffset);
}

void StretchBySpriteAndScreen::update()
{
    if (!stretchSprite || !offsetSprite)
        return;
    const float screenWidth = WidgetExt::effectiveScreenWidth();
    // The sprite's local x scale serves as its width.
    const float takenWidth = offsetSprite->transform()->localScale().x;
    logWarning("screenWidth: " + formatText("{0} - {1} + {2}", screenWidth, takenWidth, pixelOffset));
    // A screen 1000 wide with 300 taken and an offset of -10 gives 690.
    CommonTransform::setWidth(stretchSprite->transform(), screenWidth - takenWidth + pixelOffset);
}

} // namespace casino
