#pragma once

#include "bonus/modular/modules/multipliers/PickingGameMultiplierModule.h"

namespace casino {

/// A multiplier pick of a jackpot-ladder game: the rungs still to be reached are priced again with the new
/// multiplier, in place of the payout being multiplied.
class PickingGameMultiplierAndJackpotLadderModule : public PickingGameMultiplierModule {
public:
    static void describe(Description<PickingGameMultiplierAndJackpotLadderModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    int64_t calculateCredits(int rankIndex) const;
    Routine playMultiplierRevealAnimations(Ref<PickingGameBasePickItem> pickItem);

    JackpotLadderAnimationData jackpotRanks;
    float timeBetweenJackpotMultiplierAnimations = 0.25f;
};

} // namespace casino
