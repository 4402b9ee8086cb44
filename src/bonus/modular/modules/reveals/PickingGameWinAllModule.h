#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

/// Plays credit picks and a win-all pick: credits are won at once, and the win-all pick wins every credit left on
/// the board when the round ends.
class PickingGameWinAllModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameWinAllModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
    bool needsToExecuteOnRevealRoundEnd() override { return static_cast<bool>(winAllPick); }
    Routine executeOnRevealRoundEnd(List<Ref<PickingGameBasePickItem>> leftovers) override;

    AnimationListController::AnimationInformationList winAllAnimationInformationOnReveal;
    std::string WIN_ALL_ANIMATION_NAME = "win all";
    std::string WIN_ALL_GRAY_ANIMATION_NAME = "grey win all";
    std::string WIN_ALL_REVEAL_AUDIO = "pickem_reveal_jackpot_1";
    std::string WIN_ALL_AUDIO = "pickem_special1_pick";
    std::string WIN_ALL_VO_AUDIO = "pickem_special1_vo_pick";
    float WIN_ALL_REVEAL_DELAY = 0.5f;
    std::string REVEAL_ANIMATION_NAME = "revealCredit";
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealCreditGray";
    std::string CREDITS_PICK_AUDIO = "pickem_reveal_credits_1";
    std::string REVEAL_AUDIO = "pickem_credits_pick";
    std::string REVEAL_VO_AUDIO = "pickem_credits_vo_pick";
    float REVEAL_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    float PRE_ROLLUP_WAIT = 0;
    Ref<Animator> rollupAnimator;
    std::string ROLLUP_ANIMATION_NAME = "ui_win_loop";
    std::string ROLLUP_ANIMATION_IDLE = "ui_hold";
    bool playSparkleTrailToWinboxBeforeRollup = false;
    Shared<ModularChallengeGameOutcomeEntry> winAllPick;
    int64_t winAllCredits = 0;

private:
    /// The item of the win-all pick, whose figure tells what it took once the round has ended.
    Ref<PickingGameBasePickItem> winAllItem;
};

} // namespace casino
