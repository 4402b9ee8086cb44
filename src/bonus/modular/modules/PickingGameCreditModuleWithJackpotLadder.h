#pragma once

#include "bonus/modular/modules/PickingGameCreditsModule.h"
#include "bonus/picking/configurable/JackpotLabel.h"

namespace casino {

/// A credit reveal whose picks climb a jackpot ladder: each is multiplied by the game's multiplier and uses up the
/// next rung. Picks of a group count too.
class PickingGameCreditModuleWithJackpotLadder : public PickingGameCreditsModule {
public:
    static void describe(Description<PickingGameCreditModuleWithJackpotLadder>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine playParticleTrail(Ref<PickingGameBasePickItem> pickItem);

    JackpotLadderAnimationData jackpotRanks;
};

} // namespace casino
