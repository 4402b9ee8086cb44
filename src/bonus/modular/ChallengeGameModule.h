#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class ModularChallengeGameVariant;

/// The base of what a designer adds to a round's variant. For each phase of the round a module says whether it acts,
/// and if so the variant runs its routine and waits for it.
class ChallengeGameModule : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ChallengeGameModule>& type);

    virtual bool needsToExecuteOnRoundInit() { return true; }
    virtual void executeOnRoundInit(Ref<ModularChallengeGameVariant> round);
    virtual bool needsToExecuteOnRoundStart() { return false; }
    virtual Routine executeOnRoundStart() { return {}; }
    virtual bool needsToExecuteOnRoundEnd(bool isEndOfGame) { return false; }
    virtual Routine executeOnRoundEnd(bool isEndOfGame) { return {}; }
    virtual bool needsToExecuteCopyDataFromModulesOfPrevRound() { return false; }
    /// Given only the modules of exactly this one's type.
    virtual void executeCopyDataFromModulesOfPrevRound(List<Ref<ChallengeGameModule>> modulesToCopyFrom) {}
    virtual bool needsToExecuteOnShowCustomWings() { return false; }
    virtual Routine executeOnShowCustomWings() { return {}; }

    /// Shows the win counting up, then plays the lists; the credits are added only once both have ended.
    Routine rollupCredits(AnimationListController::AnimationInformationList rollupAnimations,
        AnimationListController::AnimationInformationList rollupFinishedAnimations, int64_t startValue,
        int64_t endValue, bool addCredits);

    Ref<ModularChallengeGameVariant> roundVariantParent;

protected:
    void onCreate() override;
};

} // namespace casino
