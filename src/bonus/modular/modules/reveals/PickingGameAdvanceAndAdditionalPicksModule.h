#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"

namespace casino {

/// An advance pick that also gives more picks, which fly to the picks-remaining label.
class PickingGameAdvanceAndAdditionalPicksModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<PickingGameAdvanceAndAdditionalPicksModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    bool shouldUpdatePicksRemainingImmediately = false;
    float DELAY_AFTER_INCREASE_PICKS_PARTICLE_TRAIL_DONE = 0;
};

} // namespace casino
