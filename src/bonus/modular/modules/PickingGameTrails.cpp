/*
 * Sends a particle trail to a target and waits until the flight routine ends. The flight runs as a
 * coroutine of the trail controller, not of the caller, and a missing trail or end point finishes
 * the call at once, so callers can yield on it without checking first.
 */
#include "bonus/modular/modules/PickingGameTrails.h"

#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

Routine PickingGameTrails::fly(Ref<SceneObject> from, Type type, Ref<Transform> target, Ref<Transform> parent)
{
    // The test of the object comes before the lookup, so an absent object is treated like one
    // without a trail.
    const Ref<ParticleTrailController> trail =
        from ? ParticleTrailController::getParticleTrailControllerForType(from, type) : nullptr;
    if (!trail || !target)
        co_return;
    co_yield trail->StartCoroutine(trail->animateParticleTrail(target->position(), parent));
}

Routine PickingGameTrails::fly(Ref<ParticleTrailController> trail, Ref<Transform> target, Ref<Transform> parent)
{
    if (!trail || !target)
        co_return;
    co_yield trail->StartCoroutine(trail->animateParticleTrail(target->position(), parent));
}

Routine PickingGameTrails::flyBetween(
    Ref<ParticleTrailController> trail, Ref<Transform> source, Ref<Transform> target, Ref<Transform> parent)
{
    if (!trail || !source || !target)
        co_return;
    co_yield trail->StartCoroutine(trail->animateParticleTrail(source->position(), target->position(), parent));
}

} // namespace casino
