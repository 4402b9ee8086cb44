#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <functional>

namespace sdk {

/// Walks of the scene's tree, parents before their children.
class SceneObjectUtil {
public:
    using Object = platform::Ref<platform::SceneObject>;

    static void RecurseSceneObjects(const Object& sceneObject, const std::function<void(const Object&)>& action);

    /// Appends to what the list holds already.
    template <typename T>
    static void GetComponentsInChildren(
        const platform::Ref<platform::Transform>& transform, platform::List<platform::Ref<T>>& result)
    {
        RecurseSceneObjects(
            transform->sceneObject(), [&](const Object& object) { result.append(object->components<T>()); });
    }
};

} // namespace sdk
