#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

class LabelWrapperComponent;

/// Shows the round's jackpot from its start, and reveals a jackpot pick with the win effect and its credits.
class PickingGameJackpotModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameJackpotModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
    virtual Routine winningJackpot(
        Shared<ModularChallengeGameOutcomeEntry> currentPick, Ref<PickingGameBasePickItem> pickItem);

    Ref<LabelWrapperComponent> winLabel;
    Ref<LabelWrapperComponent> jackpotLabel;
    int64_t jackpotAmount = 0;
    std::string REVEAL_ANIMATION_NAME = "revealJackpot";
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealJackpotGray";
    std::string REVEAL_AUDIO = "pickem_reveal_win";
    float REVEAL_AUDIO_DELAY = 0;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    std::string REVEAL_VO_SOUND_KEY = "pickem_reveal_win_vo";
    float REVEAL_VO_SOUND_DELAY = 0;
    bool isUsingAudioMappingForRevealVO = true;
    std::string JACKPOT_WIN_SOUND_NAME;
    Ref<Animator> jackpotWinEffectAnimator;
    std::string JACKPOT_WIN_ANIMATION_NAME;
    float JACKPOT_ANIMATION_START_DELAY = 0.25f;
    float WAIT_TO_ROLLUP_JACKPOT_CREDITS_DUR = 0;

protected:
    /// Whether a jackpot pick shows what it pays as it turns: a find-all piece pays only once its set is complete.
    virtual bool showsPrizeOnPick() const { return true; }
};

} // namespace casino
