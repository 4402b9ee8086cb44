/*
 * Holds the settings and running state for shaking one object at intervals between a minimum and a
 * maximum number of seconds, through a clip or a named animator state.
 */
#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class ClipPlayer;
} // namespace platform

namespace casino {

/// Shakes one object now and then, to invite a pick.
class PickemButtonShaker : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickemButtonShaker>& type);

    bool disableShaking() const { return isShakingDisabled; }
    void setDisableShaking(bool disable);
    void resetTimer();

    /// Comes before the animator.
    Ref<ClipPlayer> shakeAnimation;
    Ref<Animator> animator;
    std::string animatorShakeAnimationName;
    float minTimeBetweenShakes = 5;
    float maxTimeBetweenShakes = 15;
    std::string audioKey;

protected:
    void onCreate() override;
    void update() override;

private:
    // An animator without a state name does not count, since there would be no state to ask it
    // for.
    bool hasShakeState() const { return animator && !animatorShakeAnimationName.empty(); }
    void shake();

    Ref<SceneObject> animatedSceneObject;
    bool isPlayingAnim = false;
    float animationTimer = 0;
    bool isShakingDisabled = false;
};

} // namespace casino
