/*
 * Holds a label's look and writes it to a label in two steps, colours and effect first and the
 * font second. Stylers call both, and can put their own settings in between. The notes are
 * described as a field but not applied.
 */
#include "media/text/styles/UILabelStyle.h"

#include "platform/templates/Description.h"
#include "platform/text/Font.h"

namespace casino {

REGISTER_COMPONENT(UILabelStyle, RuxoCoroutineBehaviour);

void UILabelStyle::describe(Description<UILabelStyle>& type)
{
    type.field("font", &UILabelStyle::font)
        .field("color", &UILabelStyle::color)
        .field("effect", &UILabelStyle::effect)
        .field("effectDistanceX", &UILabelStyle::effectDistanceX)
        .field("effectDistanceY", &UILabelStyle::effectDistanceY)
        .field("effectColor", &UILabelStyle::effectColor)
        .field("colorMode", &UILabelStyle::colorMode)
        .field("endGradientColor", &UILabelStyle::endGradientColor)
        .field("gradientSteps", &UILabelStyle::gradientSteps)
        .field("notes", &UILabelStyle::notes);
}

void UILabelStyle::applyColors(Label& label) const
{
    // Every setting is written, even one at its default, so nothing of an earlier style's gradient
    // or effect remains.
    label.colorMode = colorMode;
    label.gradientSteps = gradientSteps;
    label.endGradientColor = endGradientColor;
    label.setColor(color);
    label.effectStyle = effect;
    label.effectDistance = {effectDistanceX, effectDistanceY};
    label.effectColor = effectColor;
}

void UILabelStyle::applyFont(Label& label) const
{
    label.setFont(font);
    // Follows setFont so that the label is adjusted with the new font in place.
    label.makePixelPerfect();
}

} // namespace casino
