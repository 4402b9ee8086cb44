#include "platform/widgets/controls/ScrollView.h"

#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widgets.h"

#include <cmath>

namespace platform {

namespace {

/// The share of a glide or a fling that is left after a second is e to the minus these.
constexpr float glideRate = 12;
constexpr float flingFriction = 4;
/// In units, and units a second.
constexpr float restingDistance = 0.5f;
constexpr float restingSpeed = 10;
/// Beyond its end the content follows the finger only this much.
constexpr float resistance = 0.4f;

/// How far the content must move along one axis to cover the view, or if it is shorter, to start where that does.
float gapToClose(float viewStart, float viewEnd, float contentStart, float contentEnd)
{
    if (contentStart > viewStart || contentEnd - contentStart <= viewEnd - viewStart)
        return viewStart - contentStart;
    return contentEnd < viewEnd ? viewEnd - contentEnd : 0;
}

} // namespace

REGISTER_COMPONENT(ScrollView, casino::RuxoCoroutineBehaviour);

void ScrollView::describe(Description<ScrollView>& type)
{
    type.field("axes", &ScrollView::axes)
        .field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .field("wheelStep", &ScrollView::wheelStep);
}

Ref<Panel> ScrollView::panel() const
{
    return component<Panel>();
}

void ScrollView::moveBy(Vec2 offset)
{
    offset = offset * axes;
    transform()->setLocalPosition(transform()->localPosition() + Vec3::from(offset) * transform()->localScale());
    panel()->clipCenter -= offset;
}

void ScrollView::glideBy(Vec2 offset)
{
    m_velocity = {};
    m_glideLeft = offset * axes;
}

void ScrollView::resetPosition()
{
    m_velocity = {};
    m_glideLeft.reset();
    const Bounds content = Widgets::relativeBounds(transform(), transform());
    const Rect view = panel()->clipRect();
    moveBy({view.xMin() - content.min().x, view.yMax() - content.max().y});
}

/// The move that would bring the content back within bounds.
Vec2 ScrollView::overshoot()
{
    if (!restrictWithinPanel || !panel()->clips())
        return {};
    const Bounds content = Widgets::relativeBounds(transform(), transform());
    const Rect view = panel()->clipRect();
    // Lists start at the top, so y is measured downwards.
    const Vec2 gap = axes
        * Vec2{gapToClose(view.xMin(), view.xMax(), content.min().x, content.max().x),
            -gapToClose(-view.yMax(), -view.yMin(), -content.max().y, -content.min().y)};
    return gap.length() > restingDistance ? gap : Vec2{};
}

void ScrollView::restrictWithinBounds(bool instantly)
{
    const Vec2 gap = overshoot();
    if (gap == Vec2{})
        return;
    if (instantly)
        moveBy(gap);
    else
        glideBy(gap);
}

void ScrollView::press(bool isPressed)
{
    m_isHeld = isPressed;
    if (isPressed) {
        m_velocity = {};
        m_glideLeft.reset();
        return;
    }
    restrictWithinBounds(false);
    onDragFinished();
}

void ScrollView::drag(Vec2 screenDelta)
{
    const Ref<Camera> camera = UiCamera::cameraShowing(*sceneObject());
    if (!camera)
        return;
    const Vec3 origin = camera->worldToScreenPoint(transform()->position());
    Vec2 offset = transform()->toLocal(camera->screenToWorldPoint(origin + Vec3::from(screenDelta))).xy();
    if (dot(overshoot(), offset) < 0)
        offset *= resistance;
    m_glideLeft.reset();
    m_draggedThisFrame += offset * axes;
    moveBy(offset);
}

void ScrollView::scroll(float wheelSteps)
{
    m_velocity = {};
    m_glideLeft.reset();
    moveBy(Vec2{1, -1} * wheelSteps * wheelStep);
    restrictWithinBounds(true);
}

void ScrollView::update()
{
    const float seconds = Time::unscaledDelta();
    const Vec2 dragged = std::exchange(m_draggedThisFrame, {});
    if (seconds <= 0)
        return;

    if (m_isHeld) {
        m_velocity = mix(m_velocity, dragged / seconds, 0.5f);
    } else if (m_glideLeft) {
        const bool arrives = m_glideLeft->length() < restingDistance;
        const Vec2 step = arrives ? *m_glideLeft : *m_glideLeft * (1 - std::exp(-glideRate * seconds));
        moveBy(step);
        m_glideLeft = arrives ? std::nullopt : std::optional(*m_glideLeft - step);
    } else if (m_velocity.length() > restingSpeed) {
        moveBy(m_velocity * seconds);
        m_velocity *= std::exp(-flingFriction * seconds);
        restrictWithinBounds(false);
    }
}

void ScrollView::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    m_isHeld = false;
    m_velocity = {};
}

} // namespace platform
