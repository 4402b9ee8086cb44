#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"
#include "ui/effects/particles/ParticleTrailController.h"

namespace casino {

/// The sparkle trails that the picking modules send from a pick, or from a label, to what the pick changes.
class PickingGameTrails {
public:
    using Type = ParticleTrailController::ParticleTrailControllerType;

    /// The object's controller of the type; ends at once when it has none or there is no target.
    static Routine fly(Ref<SceneObject> from, Type type, Ref<Transform> target, Ref<Transform> parent);
    static Routine fly(Ref<ParticleTrailController> trail, Ref<Transform> target, Ref<Transform> parent);
    /// From where the source lies rather than from the trail's own spawn point.
    static Routine flyBetween(
        Ref<ParticleTrailController> trail, Ref<Transform> source, Ref<Transform> target, Ref<Transform> parent);
};

} // namespace casino
