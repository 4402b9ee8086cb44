#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ChallengeGameModule;
class LabelWrapperComponent;
class ModularChallengeGame;
class ModularChallengeGameOutcome;
class ModularChallengeGameOutcomeRound;

/// Plays one round of a modular game, and calls the modules on its object at the phases that every kind of round
/// shares. The kinds of round derive from it.
class ModularChallengeGameVariant : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ModularChallengeGameVariant>& type);

    virtual void init(
        Shared<ModularChallengeGameOutcome> outcome, int roundIndex, Ref<ModularChallengeGame> gameParent);
    virtual void updateLabels(bool isInit);
    virtual Routine roundStart();
    /// Ends by advancing the game.
    virtual Routine roundEnd();
    virtual Routine showCustomWings();
    /// Only shows the numbers: paying is the caller's.
    virtual Routine animateScore(int64_t startScore, int64_t endScore);

    void addCredits(int64_t credits);
    void addToCurrentMultiplier(int pickedMultiplier);
    Shared<ModularChallengeGameOutcomeRound> getCurrentRoundOutcome() const;
    /// "{0}" in the name stands for the machine's key.
    std::string getVariantGameName() const;
    void setVariantGameName(std::string newName) { variantGameName = std::move(newName); }

    void cacheAttachedModules();
    void refreshJackpotLabel(bool isInit);
    void refreshMultiplierLabel();
    void updateLabelsOnRoundStart();

    std::string variantGameName;
    bool variantNameIsWheelPickBonusGame = false;
    int roundIndex = 0;
    /// Plays round 0 of its own outcome wherever it stands in the game.
    bool resetOutcomeIndex = false;
    bool useMultipliedCreditValues = false;
    float DELAY_BEFORE_ADVANCE_ROUND = 2;
    Ref<LabelWrapperComponent> multiplierLabel;
    Ref<LabelWrapperComponent> winLabel;
    bool isRollingUpToReelGameSpinPanel = false;
    float specificRollupTimeForSpinPanelRollup = 0;
    bool isAllowingContinueWhenReadyForSpinPanelRollup = true;
    bool isUpdatingLabelsBeforeModulesOnRoundStart = false;
    Ref<LabelWrapperComponent> jackpotLabel;
    /// For the modules.
    Ref<LabelWrapperComponent> messagingLabel;
    std::string ROLLUP_SOUND_LOOP_OVERRIDE;
    std::string ROLLUP_SOUND_END_OVERRIDE;

    Shared<ModularChallengeGameOutcome> outcome;
    List<Ref<ChallengeGameModule>> cachedAttachedModules;
    Ref<ModularChallengeGame> gameParent;
    bool didInit = false;
    float highestCreditRevealAmount = 0;

protected:
    /// Widget labels update by themselves.
    static void forceUpdate(const Ref<LabelWrapperComponent>& label);
};

} // namespace casino
