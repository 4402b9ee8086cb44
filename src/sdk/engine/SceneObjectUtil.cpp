/*
 * Runs an action on a scene object first, then on its whole subtree, depth first, by recursing
 * through the transforms.
 */
#include "sdk/engine/SceneObjectUtil.h"

#include "platform/base/Log.h"

namespace sdk {

void SceneObjectUtil::RecurseSceneObjects(const Object& sceneObject, const std::function<void(const Object&)>& action)
{
    action(sceneObject);
    for (const auto& child : sceneObject->transform()->children())
        RecurseSceneObjects(child->sceneObject(), action);
}

} // namespace sdk
