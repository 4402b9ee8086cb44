#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class GameTimer;

/// Shakes one of a set of animators now and then, so that a screen of items never shakes all at once.
class PickemButtonShakerMaster : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickemButtonShakerMaster>& type);

    bool disableShaking() const { return isShakingDisabled; }
    void setDisableShaking(bool disable);
    void resetTimer();
    void addAnimator(const Ref<Animator>& animator) { animators.push_back(animator); }
    void removeAnimator(const Ref<Animator>& animator) { animators.remove(animator); }

    List<Ref<Animator>> animators;
    std::string animatorShakeAnimationName;
    float minTimeBetweenShakes = 5;
    float maxTimeBetweenShakes = 15;
    std::string audioKey;

protected:
    void onCreate() override { resetTimer(); }
    void update() override;

private:
    Shared<GameTimer> animationTimer;
    /// The one that is shaking.
    Ref<Animator> currentAnimator;
    bool isShakingDisabled = false;
};

} // namespace casino
