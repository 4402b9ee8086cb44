#pragma once

#include "games/hi01/MechanicalReelGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The base game of a three-reel machine of mechanical reels, which shrouds the reels and plays its transition before
/// its wheel bonus.
class Wendrith01 : public MechanicalReelGame {
public:
    static void describe(Description<Wendrith01>& type);

    static constexpr const char* SPINNING_SOUND = "mechreel03loopCommon";
    static constexpr const char* TRANSITION_ANIMATION = "wendrith01 Transition";
    static constexpr const char* TRANSITION_SOUND1 = "TransitionToWheelWendrith01Pt1";
    static constexpr const char* TRANSITION_VO = "TransitionToBonusVOWendrith01";
    static constexpr const char* TRANSITION_SOUND2 = "TransitionToWheelWendrith01Pt2";
    static constexpr int ANTICIPATION_TIER = 835;

    Ref<Animator> transitionEffect;
    Ref<SceneObject> shroud;
    ForcedOutcomeTable W1;
    ForcedOutcomeTable W2;
    ForcedOutcomeTable W3;
    ForcedOutcomeTable RP1;

protected:
    void onCreate() override;
    std::string spinStartSound() const override { return {}; }
    std::string spinningSound() const override { return SPINNING_SOUND; }
    void afterReelsStopped() override;
    List<const ForcedOutcomeTable*> forcedKeys() const override;

    Routine reelsStoppedRoutine();
};

} // namespace casino
