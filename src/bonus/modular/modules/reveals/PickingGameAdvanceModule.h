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
    /// The advance-and-credits leftover: the amount and the grey state, then the plain advance leftover.
    Routine revealCreditLeftover(Ref<PickingGameBasePickItem> leftover, std::string moduleName);
};

/// An advance pick that also pays credits.
class PickingGameAdvanceAndCreditsModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<PickingGameAdvanceAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
};

/// An advance pick that also gives more picks, which fly to the picks-remaining label.
class PickingGameAdvanceAndAdditionalPicksModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<PickingGameAdvanceAndAdditionalPicksModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    bool shouldUpdatePicksRemainingImmediately = false;
    float DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE = 0;
};

/// An advance pick that gives more picks and pays credits.
class PickingGameAdvanceAndAdditionalPicksAndCreditsModule : public PickingGameAdvanceAndAdditionalPicksModule {
public:
    static void describe(Description<PickingGameAdvanceAndAdditionalPicksAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
};

} // namespace casino
