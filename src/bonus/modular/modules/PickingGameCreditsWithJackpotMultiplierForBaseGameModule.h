#pragma once

#include "bonus/modular/modules/PickingGameCreditsModule.h"

namespace casino {

class ParticleTrailController;
class PickingGameCreditPickItem;

/// A credit reveal of a bonus played over the base game: a multiplier icon sends a trail to the pick, whose amount is
/// then multiplied by the outcome's award multiplier, and the win counts on from the base game's.
class PickingGameCreditsWithJackpotMultiplierForBaseGameModule : public PickingGameCreditsModule {
public:
    static void describe(Description<PickingGameCreditsWithJackpotMultiplierForBaseGameModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine onParticleTrailArrive();

    List<Ref<ParticleTrailController>> multiplierIcons;
    float PRE_MULTIPLIER_EFFECTS_DELAY = 0;
    float BEFORE_ROLLUP_DELAY = 0;
    Shared<ModularChallengeGameOutcomeEntry> currentPick;
    Ref<PickingGameCreditPickItem> currentCreditsRevealItem;

protected:
    /// A leftover shows what it would have paid here, at the crown's multiplier, so that the board shows one scale.
    int64_t leftoverCredits(const ModularChallengeGameOutcomeEntry& entry) const override;
};

} // namespace casino
