#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// The buttons of one round, each with a PickGameButton on it or on one descendant.
struct NewPickGameButtonRound {
    static void describe(Description<NewPickGameButtonRound>& type);

    List<Ref<SceneObject>> pickSceneObjects;
};

} // namespace casino
