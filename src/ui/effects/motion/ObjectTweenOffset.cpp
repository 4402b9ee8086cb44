/*
 * Tweens the object between its starting local position and that position plus the offset.
 */
#include "ui/effects/motion/ObjectTweenOffset.h"

#include "platform/templates/Description.h"
#include "platform/widgets/tweens/PositionTween.h"

namespace casino {

REGISTER_COMPONENT(ObjectTweenOffset, RuxoCoroutineBehaviour);

void ObjectTweenOffset::describe(Description<ObjectTweenOffset>& type)
{
    type.method("slide", &ObjectTweenOffset::slide)
        .field("tweenOffset", &ObjectTweenOffset::tweenOffset)
        .field("duration", &ObjectTweenOffset::duration)
        .field("method", &ObjectTweenOffset::method);
}

void ObjectTweenOffset::slide(bool slideOff)
{
    // Both targets derive from the position stored in onStart(), which must have run first, so
    // repeated slides don't add up.
    PositionTween::begin(sceneObject(), duration, slideOff ? mPos + tweenOffset : mPos)->method = method;
}

} // namespace casino
