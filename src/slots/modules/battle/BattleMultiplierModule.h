#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class LabelWrapperComponent;
class ParticleTrailController;
class StandardMutation;

/// One pip of a battle's strike bar.
struct BattleBarPip {
    static void describe(Description<BattleBarPip>& type);

    AnimationListController::AnimationInformation turnOnAnimation;
    AnimationListController::AnimationInformation turnOffAnimation;
};

/// Free spins played as a battle: a bad hit lights the next strike pip, a good hit puts the last one out and raises
/// the jackpot shown, and a lost battle ends the endless free spins and drains the jackpot into the winnings.
class BattleMultiplierModule : public SlotModule {
public:
    static void describe(Description<BattleMultiplierModule>& type);

    bool needsToExecutePreReelsStopSpinning() override { return setJackpot; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteAfterPaylines() override;
    Routine executeAfterPaylinesCallback(bool winsShown) override;

    /// Each step of the winnings' rollup counts the jackpot label down by as much.
    void drainJackpotValue(int64_t value);

    std::string battleMutationKey = "free_spin_battle_multiplier";
    List<BattleBarPip> battlePips;
    AnimationListController::AnimationInformationList badBackgroundEffects;
    AnimationListController::AnimationInformationList goodBackgroundEffects;
    Ref<LabelWrapperComponent> jackpotLabel;
    AnimationListController::AnimationInformation jackpotAnimationController;
    float JACKPOT_DRAIN_TIME = 2;
    float POST_JACKPOT_DRAIN_TIME = 0.5f;
    Ref<ParticleTrailController> jackpotParticleTrail;

protected:
    void onCreate() override;

    /// Keeps the last battle mutation of the spin, or none.
    void findBattleMutation();
    int64_t jackpotValue() const;
    Routine rollJackpotLabel(int64_t from, int64_t to, bool playSound, float seconds);

    Shared<StandardMutation> battleMultiplierMutation;
    int strikeCount = 0;
    int64_t gameMultiplier = 0;
    int64_t displayedJackpot = 0;
    bool setJackpot = true;
};

} // namespace casino
