/*
 * Uses the end of the caller's list as a stack. An object that came back through returnToPool is
 * still inactive when takeFromPool hands it out, so the taker has to activate it.
 */
#include "core/scene/pools/ObjectPools.h"

#include "platform/scene/SceneObject.h"

namespace casino {

Ref<SceneObject> ObjectPools::takeFromPool(List<Ref<SceneObject>>& pool, const Ref<SceneObject>& objectTemplate)
{
    while (!pool.empty()) {
        const Ref<SceneObject> object = pool.back();
        pool.pop_back();
        if (object)
            return object;
    }
    return objectTemplate ? instantiate(objectTemplate) : Ref<SceneObject>();
}

void ObjectPools::returnToPool(List<Ref<SceneObject>>& pool, const Ref<SceneObject>& object)
{
    if (!object)
        return;
    object->setActive(false);
    pool.push_back(object);
}

} // namespace casino
