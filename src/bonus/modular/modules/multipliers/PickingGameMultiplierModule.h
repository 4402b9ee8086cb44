#pragma once

#include "bonus/modular/PickingGameRevealModule.h"
#include "bonus/picking/configurable/JackpotLabel.h"

namespace casino {

/// Reveals a multiplier pick: the trail flies to the multiplier display, the game's running multiplier rises, and
/// the bonus's win so far is multiplied.
class PickingGameMultiplierModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameMultiplierModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    std::string REVEAL_ANIMATION_NAME = "revealMultiplier";
    std::string REVEAL_GRAY_ANIMATION_NAME = "revealMultiplierGray";
    std::string REVEAL_AUDIO = "pickem_multiplier_pick";
    std::string REVEAL_VO_AUDIO = "pickem_multiplier_vo_pick";
    float REVEAL_VO_DELAY = 0.2f;
    float REVEAL_ANIMATION_DURATION_OVERRIDE = -1;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    bool playParticlesFromMultiplierToTarget = false;
    Ref<Transform> endTargetPosition;
    AnimationListController::AnimationInformationList multiplierAmbientAnimations;

protected:
    /// The sounds, the multiplier on the pick and its reveal state, with which every multiplier reveal starts.
    void prepareReveal(const Ref<PickingGameBasePickItem>& pickItem, const ModularChallengeGameOutcomeEntry& entry);
};

} // namespace casino
