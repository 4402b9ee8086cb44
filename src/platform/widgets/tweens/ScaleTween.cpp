/*
 * Scales an object from its local scale at the call of begin to a given one. Each axis is blended
 * by itself, so the proportions may change on the way.
 */
#include "platform/widgets/tweens/ScaleTween.h"

#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(ScaleTween, WidgetTween);

void ScaleTween::describe(Description<ScaleTween>& type)
{
    type.field("from", &ScaleTween::from).field("to", &ScaleTween::to);
}

Ref<ScaleTween> ScaleTween::begin(const Ref<SceneObject>& object, float duration, Vec3 scale)
{
    const Ref<ScaleTween> tween = WidgetTween::begin<ScaleTween>(object, duration);
    tween->from = object->transform()->localScale();
    tween->to = scale;
    // Both ends must be set by now, as step reads them.
    tween->finishIfInstant();
    return tween;
}

void ScaleTween::step(float factor, bool)
{
    transform()->setLocalScale(mix(from, to, factor));
}

} // namespace platform
