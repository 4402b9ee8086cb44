#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

/// Reveals a pick that takes the player on to the next round, and greys the advances left over.
class PickingGameAdvanceModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameAdvanceModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    std::string REVEAL_ANIMATION_NAME = "revealAdvance";
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealAdvanceGray";
    std::string REVEAL_AUDIO = "pickem_pick_advance_selected";
    float REVEAL_AUDIO_DELAY = 0;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    std::string REVEAL_VO_AUDIO = "pickem_advance_vo_pick";
    float REVEAL_VO_DELAY = 0.2f;

protected:
    /// Writes the pick's credits on its advance labels, when it has any.
    void showAdvanceCredits(const Ref<PickingGameBasePickItem>& pickItem, int64_t credits) const;
    /// The advance-and-credits leftover: the amount and the grey state, then the plain advance leftover. The error is
    /// what a leftover without credit labels logs.
    Routine revealCreditLeftover(Ref<PickingGameBasePickItem> leftover, std::string missingCreditItem);
};

} // namespace casino
