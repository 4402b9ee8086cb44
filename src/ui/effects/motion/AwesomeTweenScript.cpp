/*
 * Records the start state in onStart() and derives each frame's position, scale and colour from it
 * and the elapsed time, so rounding does not build up. The last frame shows progress 1, turns
 * touches back on, calls the finish function and destroys the component, in that order.
 */
#include "ui/effects/motion/AwesomeTweenScript.h"

#include "core/math/Mathz.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(AwesomeTweenScript, RuxoCoroutineBehaviour);

void AwesomeTweenScript::describe(Description<AwesomeTweenScript>& type)
{
    type.field("curveType", &AwesomeTweenScript::curveType)
        .field("curveLength", &AwesomeTweenScript::curveLength)
        .field("endX", &AwesomeTweenScript::endX)
        .field("endY", &AwesomeTweenScript::endY)
        .field("endScale", &AwesomeTweenScript::endScale)
        .field("endColor", &AwesomeTweenScript::endColor)
        .field("markWidgetsAsChanged", &AwesomeTweenScript::markWidgetsAsChanged);
}

Ref<TouchArea> AwesomeTweenScript::collider() const
{
    return component<TouchArea>();
}

float AwesomeTweenScript::animValue(float start, float end, float point) const
{
    switch (curveType) {
    case CurveType::LINEAR:
        return mix(start, end, point);
    case CurveType::EASE_IN:
        return Mathz::Coserp(start, end, point);
    case CurveType::EASE_OUT:
        return Mathz::Sinerp(start, end, point);
    case CurveType::EASE_IN_OUT:
        return Mathz::Hermite(start, end, point);
    case CurveType::BOUNCE:
        return Mathz::Berp(start, end, point);
    case CurveType::LINEAR_BUMP:
        return Mathz::LerpBump(start, end, point);
    case CurveType::EASE_IN_BUMP:
        return Mathz::HermiteBump(start, end, point);
    case CurveType::BUMP:
        return Mathz::SinerpBump(start, end, point);
    }
    // Reached only with a value outside the enum, since each named curve returns above.
    return 0;
}

void AwesomeTweenScript::onStart()
{
    widget = component<Widget>();
    // Without a widget endColor has no effect, while position and scale are still animated.
    if (widget)
        startColor = widget->color();
    startPosition = transform()->localPosition();
    startScale = transform()->localScale();
    // Touches stay off during the animation; update() turns them on again at the end.
    if (collider())
        collider()->setEnabled(false);
    startTime = Time::realTime();
}

void AwesomeTweenScript::update()
{
    const float elapsed = Time::realTime() - startTime;
    // Testing the length before dividing lets a curveLength of 0 jump straight to the end. With
    // 0.35, an elapsed 0.07 gives 0.2.
    show(elapsed >= curveLength ? 1 : elapsed / curveLength);
    if (markWidgetsAsChanged) {
        for (const Ref<Widget>& below : componentsInChildren<Widget>())
            below->markChanged();
    }
    if (elapsed < curveLength)
        return;
    // An object that has faded out to alpha 0 stays closed to touches.
    if (collider() && (!endColor || endColor->a > 0))
        collider()->setEnabled(true);
    callFinish();
    destroy(this);
}

void AwesomeTweenScript::show(float progress)
{
    const auto at = [&](float start, float end) { return animValue(start, end, progress); };
    Vec3 position = transform()->localPosition();
    // Cut to whole units: a linear move from 0 to 10 at progress 0.37 gives 3.7, set as 3. An axis
    // without an end value keeps its current coordinate.
    if (endX)
        position.x = std::trunc(at(startPosition.x, *endX));
    if (endY)
        position.y = std::trunc(at(startPosition.y, *endY));
    transform()->setLocalPosition(position);
    if (endScale)
        transform()->setLocalScale(startScale + (*endScale - startScale) * at(0, 1));
    if (endColor && widget)
        widget->setColor(startColor + (*endColor - startColor) * at(0, 1));
}

void AwesomeTweenScript::callFinish()
{
    // The field is emptied before the call, so the onDestroy() that follows destroy(this) finds
    // nothing left to call.
    if (const GenericDelegate finished = std::exchange(finishFunction, nullptr))
        finished();
}

} // namespace casino
