#pragma once

#include "bonus/modular/modules/multipliers/PickingGameMultiplierUniqueModule.h"

namespace casino {

/// Every pick of the round dressed by the running multiplier that the round began with; the win grows by m times
/// what it was.
class PickingGameMultiplierUniqueFromRoundModule : public PickingGameMultiplierUniqueModule {
public:
    static void describe(Description<PickingGameMultiplierUniqueFromRoundModule>& type) {}

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    int roundStartMultiplier = 0;

protected:
    int dressingValue(const ModularChallengeGameOutcomeEntry& entry) const override { return roundStartMultiplier; }
};

} // namespace casino
