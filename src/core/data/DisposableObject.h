#pragma once

#include "core/Prelude.h"

namespace casino {

/// Collects scene objects that must not outlive the present lobby or game.
class DisposableObject {
public:
    static void registerObject(const Ref<SceneObject>& go);
    static bool isRegistered(const Ref<SceneObject>& go);
    static void sceneCleanup();
    static void resetStaticClassData();
};

} // namespace casino
