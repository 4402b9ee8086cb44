#pragma once

#include "core/Prelude.h"

namespace casino {

/// Keeps scene objects alive across scene loads, until the game is reset.
class PersistentObject {
public:
    static void registerObject(const Ref<SceneObject>& go);
    static void resetStaticClassData();
};

} // namespace casino
