#pragma once

#include "core/Prelude.h"
#include "media/audio/AudioListController.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// How a machine changes the size of its reels when an outcome names another payline set.
struct ReelChangeData {
    static void describe(Description<ReelChangeData>& type);

    std::string paylineSet;
    Ref<Animator> preReelChangeEffectAnimator;
    std::string preReelChangeEffectAnimationName;
    std::string reelChangeAnimation;
    List<Ref<SceneObject>> reelParents;
    Vec3 reelParentsScale = Vec3::one();
    Vec2 payboxSizeMultiplier = Vec2::one();
    float verticalSpacingMultiplier = 1;
    AudioListController::AudioInformationList sounds;
};

} // namespace casino
