/*
 * Turns an object by blending each Euler angle as a plain number. From 0 to 720 is thus two full
 * turns, and from 350 to 10 goes back by 340.
 */
#include "platform/widgets/tweens/RotationTween.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(RotationTween, WidgetTween);

void RotationTween::describe(Description<RotationTween>& type)
{
    type.field("from", &RotationTween::from).field("to", &RotationTween::to);
}

Ref<RotationTween> RotationTween::begin(const Ref<SceneObject>& object, float duration, Vec3 angles)
{
    const Ref<RotationTween> tween = WidgetTween::begin<RotationTween>(object, duration);
    tween->from = object->transform()->localEulerAngles();
    tween->to = angles;
    tween->finishIfInstant();
    return tween;
}

Ref<RotationTween> RotationTween::begin(const Ref<SceneObject>& object, float duration, Quat rotation)
{
    const Vec3 start = object->transform()->localEulerAngles();
    const Vec3 end = rotation.eulerAngles();
    // Ends are given relative to the start: from 350 to 10 the difference is 20, so the tween runs
    // to 370 and not back.
    return begin(object, duration,
        start + Vec3{deltaAngle(start.x, end.x), deltaAngle(start.y, end.y), deltaAngle(start.z, end.z)});
}

void RotationTween::step(float factor, bool)
{
    transform()->setLocalEulerAngles(mix(from, to, factor));
}

} // namespace platform
