/*
 * Declares a jackpot that is won by finding a set number of its items. A round start works out how
 * many are needed, each find advances a shared count that also picks its animations and slot, and
 * the find that completes the set pays.
 */
#pragma once

#include "bonus/modular/modules/reveals/PickingGameJackpotModule.h"

namespace casino {

class LabelWrapperComponent;

/// A jackpot found by picking all of its items: each find flies to its slot, and the last one pays.
class PickingGameFindAllJackpotsModule : public PickingGameJackpotModule {
public:
    static void describe(Description<PickingGameFindAllJackpotsModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine winningJackpot(
        Shared<ModularChallengeGameOutcomeEntry> currentPick, Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    // Set from the matching paytable group at round start; 0 means that no group matched.
    int jackpotsRequired = 0;
    List<std::string> REVEAL_ANIMATION_NAMES;
    List<std::string> REVEAL_GRAY_ANIMATION_NAMES;
    List<AnimationListController::AnimationInformationList> foundItems;
    List<Ref<Transform>> foundItemTransforms;
    Ref<Animator> foundAllAnimator;
    std::string FOUND_ALL_ANIMATION_NAME;
    std::string FOUND_ALL_SOUND_NAME;
    float FOUND_ALL_SOUND_DELAY = 0;
    std::string FOUND_ALL_VO_NAME;
    float FOUND_ALL_VO_DELAY = 0;
    std::string FOUND_ALL_PRE_ROLLUP_ANIMATION_NAME;
    std::string FOUND_ALL_POST_ROLLUP_ANIMATION_NAME;
    // Doubles as the index of the next find in the lists above, so it goes up only after a find's
    // effects have played.
    int jackpotsFound = 0;

protected:
    // A single find pays nothing by itself, so no amount is written on it.
    bool showsPrizeOnPick() const override { return false; }
};

} // namespace casino
