#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace sdk {

/// A new scene object that survives scene loads, to carry one of the SDK's components.
inline platform::Ref<platform::SceneObject> createLastingObject(std::string name)
{
    const auto object = platform::SceneObject::create(std::move(name));
    platform::Scenes::keepAcrossLoads(object);
    return object;
}

} // namespace sdk
