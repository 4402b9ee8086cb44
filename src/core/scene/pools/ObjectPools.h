#pragma once

#include "core/Prelude.h"

namespace casino {

/// Pools that a machine keeps as plain lists of effects, beside the template that makes more. For a pool that owns
/// its template and deactivates what comes back, see SceneObjectCacher.
class ObjectPools {
public:
    /// The last live object of the pool, taken off it (dead ones are dropped on the way), or else a new copy of the
    /// template. Nothing when the pool is dry and there is no template.
    static Ref<SceneObject> takeFromPool(List<Ref<SceneObject>>& pool, const Ref<SceneObject>& objectTemplate);
    /// Deactivates the object, when it is live, and puts it back on the pool for the next take.
    static void returnToPool(List<Ref<SceneObject>>& pool, const Ref<SceneObject>& object);
};

} // namespace casino
