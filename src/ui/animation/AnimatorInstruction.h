#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// One animator state to be started at a given place.
struct AnimatorInstruction {
    static void describe(Description<AnimatorInstruction>& type);

    Ref<Animator> animator;
    std::string ANIMATION_NAME;
    float DELAY_TIME = 0;
    float POST_START_ANIMATION_WAIT = 0;
    Ref<SceneObject> startingLocation;
};

} // namespace casino
