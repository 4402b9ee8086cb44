#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class ClipPlayer;
} // namespace platform

namespace casino {

/// A fish that jumps out of the farm's pond with two splashes, again and again at random intervals.
class Qorvex01FishAnimator : public RuxoCoroutineBehaviour {
public:
    static constexpr float const_MIN_TIME_TO_ANIM = 6.0f;
    static constexpr float const_MAX_TIME_TO_ANIM = 20.0f;
    static constexpr const char* FIRST_RING_STATE = "splash_ring";
    static constexpr const char* SECOND_RING_STATE = "splash_ring 2";

    static void describe(Description<Qorvex01FishAnimator>& type);

    void update() override;

    Ref<ClipPlayer> fishAnimation;
    Ref<ClipPlayer> firstSplashAnimation;
    Ref<ClipPlayer> secondSplashAnimation;
    Ref<Animator> firstSplashRingAnimator;
    Ref<Animator> secondSplashRingAnimator;
    bool isPlayingAnim = false;
    float animationTimer = 0;

protected:
    void onCreate() override;
};

} // namespace casino
