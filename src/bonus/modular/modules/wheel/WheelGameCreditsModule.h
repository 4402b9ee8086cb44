#pragma once

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/WheelGameModule.h"

namespace platform {
class Animator;
}

namespace casino {

class LabelWrapperComponent;

/// Writes the credit slices' amounts on the wheel, and pays the slice that the wheel stops on, counting it up from 0.
class WheelGameCreditsModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameCreditsModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnSpinComplete() override { return true; }
    Routine executeOnSpinComplete() override;
    void populateWheelSequence();

    List<Ref<LabelWrapperComponent>> wheelLabels;
    float delayBeforeRollup = 0;
    Ref<Animator> wheelWedgeCelebrationAnimator;
    std::string WHEEL_WEDGE_CELEBRATION_ANIMATION_NAME = "anim";
    ModularChallengeGameOutcome::Entries fullWheelEntryList;
    ModularChallengeGameOutcome::Entries filteredCreditList;
};

} // namespace casino
