/*
 * Moves an object in the space of its parent, from where it stands when begin is called. A step
 * sets the position from the two ends alone, so other moves made in between are overwritten, not
 * added to.
 */
#include "platform/widgets/tweens/PositionTween.h"

#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(PositionTween, WidgetTween);

void PositionTween::describe(Description<PositionTween>& type)
{
    type.field("from", &PositionTween::from).field("to", &PositionTween::to);
}

Ref<PositionTween> PositionTween::begin(const Ref<SceneObject>& object, float duration, Vec3 position)
{
    const Ref<PositionTween> tween = WidgetTween::begin<PositionTween>(object, duration);
    tween->from = object->transform()->localPosition();
    tween->to = position;
    tween->finishIfInstant();
    return tween;
}

void PositionTween::step(float factor, bool)
{
    transform()->setLocalPosition(mix(from, to, factor));
}

} // namespace platform
