/*
 * Declares an advance pick that also pays credits. It takes entries that both advance and carry
 * credits, and it writes the amount on the item before the plain advance reveal runs.
 */
#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"

namespace casino {

/// An advance pick that also pays credits.
class PickingGameAdvanceAndCreditsModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<PickingGameAdvanceAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
};

} // namespace casino
