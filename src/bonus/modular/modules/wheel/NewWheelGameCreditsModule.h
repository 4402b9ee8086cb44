#pragma once

#include "bonus/modular/WheelGameModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Pays the slice that the wheel stops on by counting the win up from the bonus's running payout.
class NewWheelGameCreditsModule : public WheelGameModule {
public:
    static void describe(Description<NewWheelGameCreditsModule>& type);

    bool needsToExecuteOnSpinComplete() override;
    Routine executeOnSpinComplete() override;
    Routine rollupCredits(int64_t credits, bool addCredits);
    Routine rollupCredits(int64_t startValue, int64_t endValue, bool addCredits);

    AnimationListController::AnimationInformationList animationsToPlayOnSpinComplete;
    AnimationListController::AnimationInformationList rollupAnimations;
    AnimationListController::AnimationInformationList rollupFinishedAnimations;
    float delayBeforeRollup = 0;
    Shared<ModularChallengeGameOutcomeRound> round;
};

} // namespace casino
