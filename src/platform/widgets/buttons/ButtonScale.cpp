/*
 * Multiplies a transform's resting scale by a factor for hover or press and returns it to factor
 * one afterwards. Changes go through scaleTo(), which starts from the remembered resting scale, so
 * that successive factors replace each other and do not pile up.
 */
#include "platform/widgets/buttons/ButtonScale.h"

#include "platform/templates/Description.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/tweens/ScaleTween.h"

namespace platform {

REGISTER_COMPONENT(ButtonScale, casino::RuxoCoroutineBehaviour);

void ButtonScale::describe(Description<ButtonScale>& type)
{
    type.field("tweenTarget", &ButtonScale::tweenTarget)
        .field("hover", &ButtonScale::hover)
        .field("pressed", &ButtonScale::pressed)
        .field("duration", &ButtonScale::duration)
        .method("OnPress", &ButtonScale::OnPress)
        .method("OnHover", &ButtonScale::OnHover);
}

void ButtonScale::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    scaleTo(Vec3::one(), 0);
}

void ButtonScale::OnPress(bool isPressed)
{
    if (!isEnabled())
        return;
    if (isPressed)
        scaleTo(pressed, duration);
    else
        OnHover(UiCamera::isHighlighted(sceneObject()));
}

void ButtonScale::OnHover(bool isOver)
{
    if (isEnabled())
        scaleTo(isOver ? hover : Vec3::one(), duration);
}

void ButtonScale::scaleTo(Vec3 factor, float seconds)
{
    if (factor == m_factor)
        return;
    const Ref<Transform> target = tweenTarget ? tweenTarget : transform();
    // At rest the scale is read afresh, since the game may have changed it.
    const Ref<ScaleTween> tween = target->component<ScaleTween>();
    // A scale read halfway back would be kept as the resting one. At rest scale 2 with factor
    // 0.95, a second press at 1.95 would then aim for 1.8525 instead of 1.9.
    if (m_factor == Vec3::one() && !(tween && tween->isEnabled()))
        m_restingScale = target->localScale();
    // Changed only after the test above, which needs the factor in force until now.
    m_factor = factor;
    ScaleTween::begin(target->sceneObject(), seconds, m_restingScale * factor);
}

} // namespace platform
