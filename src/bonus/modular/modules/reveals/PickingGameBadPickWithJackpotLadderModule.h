#pragma once

#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"

namespace casino {

/// The bad pick that ends a jackpot ladder: the rung that the ladder had reached plays its bad end.
class PickingGameBadPickWithJackpotLadderModule : public PickingGameBadPickModule {
public:
    static void describe(Description<PickingGameBadPickWithJackpotLadderModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    JackpotLadderAnimationData jackpotRanks;
};

} // namespace casino
