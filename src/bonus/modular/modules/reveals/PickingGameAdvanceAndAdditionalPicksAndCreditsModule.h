#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceAndAdditionalPicksModule.h"

namespace casino {

/// An advance pick that gives more picks and pays credits.
class PickingGameAdvanceAndAdditionalPicksAndCreditsModule : public PickingGameAdvanceAndAdditionalPicksModule {
public:
    static void describe(Description<PickingGameAdvanceAndAdditionalPicksAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
};

} // namespace casino
