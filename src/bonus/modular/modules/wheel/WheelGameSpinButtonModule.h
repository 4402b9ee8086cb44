/*
 * Declares the module that drives the spin button: its template settings, and the state that round
 * start and spin share.
 */
#pragma once

#include "bonus/modular/WheelGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
}

namespace casino {

class RuxoCoroutine;

/// Wires the spin button to its round's wheel, and has it beckon until the wheel is spun.
class WheelGameSpinButtonModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameSpinButtonModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;
    Routine idleAtInterval();

    Ref<SceneObject> spinButton;
    Ref<Animator> spinButtonAnimator;
    // When false, the button plays its intro but no idle loop is started.
    bool doIdleAttract = true;
    float IDLE_INTERVAL = 3.5f;
    // True from creation, before a loop exists, so it doesn't imply that idleLoop is set.
    bool isIdle = true;
    std::string INTRO_ANIM_NAME = "intro";
    std::string PICKME_ANIM_NAME = "spin_pickme";
    std::string PRESSED_ANIM_NAME = "spin_pressed";
    // Waited for in full before the base's spin phase runs.
    AnimationListController::AnimationInformationList spinButtonPressedAnimationInfo;
    // Lets the spin stop the loop in the middle of a wait. Null until a round starts with
    // doIdleAttract on.
    Shared<RuxoCoroutine> idleLoop;
};

} // namespace casino
