/*
 * Hands the alpha field to CommonSceneObject every frame, so a value changed by an animation takes
 * effect without a setter call.
 */
#include "ui/effects/fades/AnimatedGoAlpha.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimatedGoAlpha, RuxoCoroutineBehaviour);

void AnimatedGoAlpha::describe(Description<AnimatedGoAlpha>& type)
{
    type.field("alpha", &AnimatedGoAlpha::alpha);
}

void AnimatedGoAlpha::update()
{
    CommonSceneObject::alphaUISceneObject(sceneObject(), alpha);
}

} // namespace casino
