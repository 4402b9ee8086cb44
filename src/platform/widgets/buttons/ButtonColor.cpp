/*
 * Turns hover and press messages into tints and fades the target to the default colour multiplied
 * by the current one. OnPress() and OnHover() choose the tint, and tintTo() remembers it and
 * starts the ColorTween. The untinted colour is stored because the target's own is altered while a
 * tint or a fade is on.
 */
#include "platform/widgets/buttons/ButtonColor.h"

#include "platform/templates/Description.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/tweens/ColorTween.h"

namespace platform {

REGISTER_COMPONENT(ButtonColor, casino::RuxoCoroutineBehaviour);

void ButtonColor::describe(Description<ButtonColor>& type)
{
    type.field("tweenTarget", &ButtonColor::tweenTarget)
        .field("hover", &ButtonColor::hover)
        .field("pressed", &ButtonColor::pressed)
        .field("duration", &ButtonColor::duration)
        .method("OnPress", &ButtonColor::OnPress)
        .method("OnHover", &ButtonColor::OnHover);
}

void ButtonColor::onStart()
{
    target();
}

void ButtonColor::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    tintTo(restingTint(), 0);
}

const Ref<SceneObject>& ButtonColor::target()
{
    if (!tweenTarget)
        tweenTarget = sceneObject();
    return tweenTarget;
}

Color ButtonColor::defaultColor()
{
    if (m_defaultColor)
        return *m_defaultColor;
    // At rest the colour is read afresh, since the game may have changed it.
    const Ref<ColorTween> tween = target()->component<ColorTween>();
    // During a fade back to white the target shows an in-between colour that must not become the
    // default. With a channel of 1 and a pressed tint of 0.6, a press at 0.8 on the way back would
    // otherwise aim for 0.48 instead of 0.6.
    if (m_tint == Color::white() && !(tween && tween->isEnabled()))
        m_untintedColor = ColorTween::colorOf(target());
    return m_untintedColor;
}

void ButtonColor::OnPress(bool isPressed)
{
    if (!isEnabled())
        return;
    if (isPressed)
        tintTo(pressed, duration);
    else
        OnHover(UiCamera::isHighlighted(sceneObject()));
}

void ButtonColor::OnHover(bool isOver)
{
    if (isEnabled())
        tintTo(isOver ? hover * restingTint() : restingTint(), duration);
}

void ButtonColor::tintTo(Color tint, float seconds)
{
    if (tint == m_tint)
        return;
    // Worked out before m_tint changes, because defaultColor() has to judge by the tint that is
    // still showing.
    const Color color = defaultColor() * tint;
    m_tint = tint;
    const Ref<ColorTween> tween = WidgetTween::begin<ColorTween>(target(), seconds);
    tween->from = ColorTween::colorOf(target());
    tween->to = color;
    tween->keepsAlpha = true;
    tween->finishIfInstant();
}

} // namespace platform
