/*
 * Fills in the two hooks of GenericObjectCacher: getInstance asks for a new copy only when none is
 * free, and releaseInstance deactivates an object after its null and duplicate checks.
 */
#include "core/scene/pools/SceneObjectCacher.h"

namespace casino {

SceneObjectCacher::SceneObjectCacher(Ref<SceneObject> sceneObjTemplate)
    : sceneObjTemplate(std::move(sceneObjTemplate))
{
}

Ref<SceneObject> SceneObjectCacher::generateNewObject()
{
    if (!sceneObjTemplate) {
        logError("sceneObjTemplate is null!");
        return nullptr;
    }
    return instantiate(sceneObjTemplate);
}

void SceneObjectCacher::onReleaseObject(const Ref<SceneObject>& releasingObj)
{
    releasingObj->setActive(false);
}

} // namespace casino
