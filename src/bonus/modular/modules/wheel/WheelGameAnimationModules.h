#pragma once

#include "bonus/modular/WheelGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
}

namespace casino {

/// Plays its list as the wheel starts to turn.
class WheelGameAnimateOnSpinModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameAnimateOnSpinModule>& type);

    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;

    AnimationListController::AnimationInformationList onSpinAnimations;
};

/// Plays a state once the wheel has stopped, and waits for it.
class WheelGameAnimateOnSpinCompleteModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameAnimateOnSpinCompleteModule>& type);

    bool needsToExecuteOnSpinComplete() override { return true; }
    Routine executeOnSpinComplete() override;

    Ref<Animator> targetAnimator;
    std::string ANIMATION_NAME = "anim";
};

/// As the wheel starts, plays the lists of the rounds that the game found outcomes for, one after another.
class WheelGameAnimatedWheelModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameAnimatedWheelModule>& type);

    struct WheelPickRoundInformation {
        static void describe(Description<WheelPickRoundInformation>& type);

        Ref<ModularChallengeGameVariant> roundToPlayAnimationsOn;
        AnimationListController::AnimationInformationList spinButtonPressedAnimations;
    };

    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;

    List<WheelPickRoundInformation> wheelRevealAnimationInformation;
};

/// Celebrates a stop on one of the wheel's big slices otherwise than a stop on a normal one.
class MillionDollarWheelGameAnimationsModule : public WheelGameModule {
public:
    static void describe(Description<MillionDollarWheelGameAnimationsModule>& type);

    bool needsToExecuteOnSpinComplete() override { return true; }
    Routine executeOnSpinComplete() override;

    AnimationListController::AnimationInformationList normalSliceAnimations;
    AnimationListController::AnimationInformationList bigSliceAnimations;
    /// The win indices of the big slices.
    List<int> bigSliceStops;
};

} // namespace casino
