/*
 * Turns a press or drag on the touch area into a value from 0 to 1 and shows it with the
 * foreground and the thumb. Pointer events go through OnDrag to setValue, which clamps and snaps,
 * and only a changed value goes on to showAndReport. That redraws before it tells the listeners,
 * so a handler finds the slider up to date. The start goes straight to showAndReport, with the
 * value as it was loaded.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/input/TouchArea.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widgets.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(Slider, casino::RuxoCoroutineBehaviour);

void Slider::describe(Description<Slider>& type)
{
    type.field("value", &Slider::m_value)
        .field("foreground", &Slider::foreground)
        .field("thumb", &Slider::thumb)
        .field("isVertical", &Slider::isVertical)
        .field("numberOfSteps", &Slider::numberOfSteps)
        .field("eventReceiver", &Slider::eventReceiver)
        .field("functionName", &Slider::functionName)
        .method("OnPress", &Slider::OnPress)
        .method("OnDrag", &Slider::OnDrag);
}

void Slider::setValue(float value)
{
    value = clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide by zero, so it
    // means no snapping.
    if (numberOfSteps > 1)
        value = std::round(value * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (value == m_value)
        return;
    m_value = value;
    showAndReport();
}

void Slider::OnPress(bool isPressed)
{
    if (isPressed)
        OnDrag();
}

void Slider::OnDrag()
{
    const Ref<Camera> camera = UiCamera::cameraShowing(*sceneObject());
    const Ref<TouchArea> track = component<TouchArea>();
    if (!isEnabled() || !camera || !track)
        return;
    // The pointer has no depth of its own, so it is placed as far from the camera as the slider.
    const float distance = camera->worldToScreenPoint(transform()->position()).z;
    const Vec3 pointer = camera->screenToWorldPoint(Vec3::from(UiCamera::eventPosition(), distance));
    const Vec3 fromMiddle = transform()->toLocal(pointer) - track->center;
    // On a track 200 wide, 50 to the right of its middle gives 0.75. Beyond the ends, setValue
    // clamps.
    setValue(0.5f + (isVertical ? fromMiddle.y / track->size.y : fromMiddle.x / track->size.x));
}

void Slider::showAndReport()
{
    if (foreground && foreground->type() == Sprite::Type::Filled) {
        foreground->setFillAmount(m_value);
    } else if (foreground) {
        // Measured once, before the first shortening. A later measurement would shorten the sprite
        // again from its shortened size.
        m_fullSize = m_fullSize.value_or(foreground->size());
        foreground->setSize(*m_fullSize * (isVertical ? Vec2{1, m_value} : Vec2{m_value, 1}));
    }

    if (const Ref<TouchArea> track = component<TouchArea>(); thumb && track) {
        const Vec3 along = (isVertical ? Vec3::up() : Vec3::right()) * track->size * (m_value - 0.5f);
        thumb->setPosition(transform()->toWorld(track->center + along).withZ(thumb->position().z));
    }

    onValueChange(m_value);
    Widgets::notify(sceneObject(), eventReceiver, functionName, m_value);
}

} // namespace platform
