/*
 * Runs the base class's button colouring and, beside it, tweens the label's effect colour. onStart
 * stores the label's own effect colour, and press and hover later tween between that and the two
 * set colours.
 */
#include "ui/buttons/UIButtonLabelColor.h"

#include "media/text/styles/TweenLabelEffectColor.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiCamera.h"

namespace casino {

REGISTER_COMPONENT(UIButtonLabelColor, ButtonColor);

void UIButtonLabelColor::describe(Description<UIButtonLabelColor>& type)
{
    type.field("effectHover", &UIButtonLabelColor::effectHover)
        .field("effectPressed", &UIButtonLabelColor::effectPressed);
}

void UIButtonLabelColor::OnPress(bool isPressed)
{
    ButtonColor::OnPress(isPressed);
    // On release the pointer may still be over the button, so the hover colour is tried before the
    // stored one.
    if (isPressed)
        tweenEffectTo(effectPressed);
    else
        tweenEffectTo(UiCamera::isHighlighted(sceneObject()) ? effectHover : mEffectColor);
}

void UIButtonLabelColor::OnHover(bool isOver)
{
    ButtonColor::OnHover(isOver);
    tweenEffectTo(isOver ? effectHover : mEffectColor);
}

void UIButtonLabelColor::onStart()
{
    ButtonColor::onStart();
    // The label lookup below dereferences the target, so it needs this fallback.
    if (!tweenTarget)
        tweenTarget = sceneObject();
    if (const auto label = tweenTarget->component<Label>())
        mEffectColor = label->effectColor;
}

void UIButtonLabelColor::tweenEffectTo(Color color)
{
    if (isEnabled() && tweenTarget)
        TweenLabelEffectColor::Begin(tweenTarget, duration, color);
}

} // namespace casino
