#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Names the variant of a template that small devices use instead.
class SmallDeviceSceneObject : public Component {
public:
    static void describe(Description<SmallDeviceSceneObject>& type);

    static Ref<SceneObject> getSmallGo(const Ref<SceneObject>& go);

    /// The variant that suits this device.
    static Ref<SceneObject> getGo(const Ref<SceneObject>& go);

    Ref<SceneObject> smallGo;
};

} // namespace casino
