#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

/// Reveals a pick that pays credits and nothing else, writes the amount on it and adds it to the bonus's win. It
/// greys and labels the leftovers that would have paid credits.
class PickingGameCreditsModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameCreditsModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    std::string REVEAL_ANIMATION_NAME = "revealCredit";
    float REVEAL_ANIMATION_DURATION_OVERRIDE = 0;
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealCreditGray";
    std::string REVEAL_AUDIO = "pickem_credits_pick";
    std::string REVEAL_VO_AUDIO = "pickem_credits_vo_pick";
    float REVEAL_AUDIO_DELAY = 0;
    float REVEAL_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";

protected:
    /// The claim test without the check that the pick belongs to no group.
    bool isPlainCreditAward(const ModularChallengeGameOutcomeEntry& entry) const;
    /// The sounds and the item's reveal state, which every credit reveal starts with.
    void prepareReveal(const Ref<PickingGameBasePickItem>& pickItem);
    /// What a leftover shows it would have paid: its amount, on the scale that the picks are shown at.
    virtual int64_t leftoverCredits(const ModularChallengeGameOutcomeEntry& entry) const;
};

} // namespace casino
