/*
 * Declares a pick module whose click runs two reveals on the same item, each followed by a rollup:
 * the first for show, the second from the real payout to its multiple.
 */
#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

/// A pick of multiplier 1 played as a surprise: an unpaid amount rolls onto the win, then turns into a 2x that
/// doubles the bonus's win.
class PickingGameSwitchFakeCreditsToMultiplierModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameSwitchFakeCreditsToMultiplierModule>& type);

    // Claims only entries whose multiplier is exactly 1, which the click turns into a factor of 1
    // + 1 = 2.
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    // Added to the current payout for the first count only: a payout of 500 is shown rising to
    // 600, then counted from 500 to 1000.
    int64_t FAKE_CREDITS_AMOUNT = 100;
    std::string REVEAL_FAKE_CREDITS_ANIMATION_NAME = "credit";
    std::string REVEAL_FAKE_CREDITS_AUDIO = "pickem_special1_pick2";
    std::string REVEAL_FAKE_CREDITS_VO_AUDIO = "pickem_special1_vo_pick2";
    float REVEAL_FAKE_CREDITS_VO_DELAY = 0.2f;
    float TIME_TO_DELAY_BETWEEN_REVEALS = 1;
    std::string REVEAL_MULTIPLIER_ANIMATION_NAME = "2x";
    std::string REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME = "grey 2x";
    std::string REVEAL_MULTIPLIER_AUDIO = "pickem_special1_pick3";
    std::string REVEAL_MULTIPLIER_VO_AUDIO = "pickem_special1_vo_pick3";
    float REVEAL_MULTIPLIER_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    Ref<Animator> rollupAnimator;
    std::string ROLLUP_ANIMATION_NAME = "on";
    std::string ROLLUP_ANIMATION_IDLE = "off";
};

} // namespace casino
