#pragma once

#include "bonus/modular/PickingGameModule.h"

namespace casino {

class RuxoCoroutine;

/// The base of the modules that reveal picks and leftovers. One test says which entries a module owns, picked or
/// left over alike.
class PickingGameRevealModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameRevealModule>& type);

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override
    {
        return shouldHandleOutcomeEntry(pickData);
    }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    /// Must say no to an empty entry.
    virtual bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) { return false; }
    virtual bool needsToExecuteOnRevealPick() { return true; }
    virtual Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem);
    virtual Routine playAmbientInformationOnReveal(AnimationListController::Routines runningAnimations);
    virtual bool needsToExecuteOnRevealLeftover(Shared<ModularChallengeGameOutcomeEntry> pickData)
    {
        return shouldHandleOutcomeEntry(pickData);
    }
    virtual Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover);
    virtual bool needsToExecuteOnRevealRoundEnd() { return false; }
    virtual Routine executeOnRevealRoundEnd(List<Ref<PickingGameBasePickItem>> leftovers) { return {}; }

    Routine executeBasicOnRevealPick(Ref<PickingGameBasePickItem> pickItem);
    Routine rollupCredits(int64_t startValue, int64_t endValue, bool addCredits);
    /// Counts on from the bonus's payout, and always adds the amount to it.
    Routine rollupCredits(int64_t credits, bool addCredits);

    AnimationListController::AnimationInformationList ambientAnimationInformationOnReveal;
    AnimationListController::AnimationInformationList rollupAnimations;
    AnimationListController::AnimationInformationList rollupFinishedAnimations;
};

} // namespace casino
