#pragma once

#include "bonus/ChallengeGameMultiplierHelper.h"
#include "bonus/modular/modules/multipliers/PickingGameMultiplierModule.h"

namespace casino {

/// A multiplier pick dressed by its own value, which multiplies the bonus's whole win at once: m times what it was.
class PickingGameMultiplierUniqueModule : public PickingGameMultiplierModule {
public:
    static void describe(Description<PickingGameMultiplierUniqueModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    ChallengeGameMultiplierHelper::Records individualMultiplierReveals;
    ChallengeGameMultiplierHelper::Records individualMultiplierGreyReveals;
    ChallengeGameMultiplierHelper::Records individualMultiplierAudio;
    ChallengeGameMultiplierHelper::Records individualMultiplierVOAudio;

protected:
    /// The value that dresses a pick or a leftover of this entry.
    virtual int dressingValue(const ModularChallengeGameOutcomeEntry& entry) const;
    /// The sounds, reveal state, reveal and trail of a pick dressed for v.
    Routine revealDressed(Ref<PickingGameBasePickItem> pickItem, int v);
};

} // namespace casino
