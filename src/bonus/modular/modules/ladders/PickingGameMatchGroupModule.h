#pragma once

#include "bonus/modular/PickingGameRevealModule.h"
#include "bonus/modular/modules/multipliers/PickingGamePickGroupHelper.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// A match board: each pick belongs to a named group, and a group pays its credits once enough of its picks are
/// found; then the running multiplier flies to the win and multiplies the payout.
class PickingGameMatchGroupModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameMatchGroupModule>& type);

    /// How far a group has been found.
    struct PickGroupState {
        int hitCount = 0;
        List<Ref<PickingGameBasePickItem>> revealedMatchItems;
    };

    bool needsToExecuteOnRoundInit() override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    PickGroupState& getCurrentGroupState(const std::string& keyName);

    bool AWARD_EACH_CREDIT = false;
    float REVEAL_AUDIO_DELAY = 0;
    float REVEAL_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    std::string REVEAL_MATCH_AUDIO = "pickem_match_made";
    float REVEAL_ROLLUP_DELAY = 0;
    PickingGamePickGroupHelper::Records groupAnimationReveals;
    PickingGamePickGroupHelper::Records groupAnimationGreyReveals;
    PickingGamePickGroupHelper::Records groupAnimationMatchReveals;
    PickingGamePickGroupHelper::Records groupAudioReveals;
    PickingGamePickGroupHelper::Records groupAudioVOReveals;
    AnimationListController::AnimationInformationList multiplierBoxAnims;
    OrderedMap<std::string, PickGroupState> groupMatchData;

private:
    /// What the group shows and pays; 0 for a group that the pay table lacks.
    int64_t groupCreditValue(const std::string& groupKey) const;
};

} // namespace casino
