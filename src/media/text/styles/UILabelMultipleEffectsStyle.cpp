/*
 * Registers a label style with the settings of a second effect. It holds the distance as two
 * numbers, which UILabelMultipleEffectsStyler joins into one vector for the label.
 */
#include "media/text/styles/UILabelMultipleEffectsStyle.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(UILabelMultipleEffectsStyle, UILabelStyle);

void UILabelMultipleEffectsStyle::describe(Description<UILabelMultipleEffectsStyle>& type)
{
    type.field("effect2", &UILabelMultipleEffectsStyle::effect2)
        .field("effectDistanceX2", &UILabelMultipleEffectsStyle::effectDistanceX2)
        .field("effectDistanceY2", &UILabelMultipleEffectsStyle::effectDistanceY2)
        .field("effectColor2", &UILabelMultipleEffectsStyle::effectColor2);
}

} // namespace casino
