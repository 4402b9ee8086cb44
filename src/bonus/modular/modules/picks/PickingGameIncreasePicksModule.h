#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

class ModularPickingGameVariant;

/// Reveals a pick that gives more picks: it shows how many, flies a trail to the picks-remaining label and adds
/// them to the game's count.
class PickingGameIncreasePicksModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameIncreasePicksModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    /// The trail from the pick to the round's picks-remaining label, then the game's count raised by the picks and
    /// then by the extra rounds.
    static Routine awardPicks(Ref<ModularPickingGameVariant> round, Ref<PickingGameBasePickItem> pickItem, int picks,
        int extraRounds, bool updateLabelNow, float delayAfter);

    std::string REVEAL_ANIMATION_NAME = "reveal_credits_plus_1";
    std::string REVEAL_GRAY_ANIMATION_NAME = "reveal_credits_plus_1_grey";
    std::string REVEAL_AUDIO = "pickem_increase_pick";
    std::string REVEAL_VO_AUDIO = "pickem_increase_vo_pick";
    float REVEAL_AUDIO_DELAY = 0;
    float REVEAL_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    bool shouldUpdatePicksRemainingImmediately = false;
    float DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE = 0;

protected:
    /// The state's name with the wheel's extra data after it, when the animator has such a state.
    static std::string stateFor(const Ref<PickingGameBasePickItem>& item, const std::string& name,
        const ModularChallengeGameOutcomeEntry& entry);
};

} // namespace casino
