#pragma once

#include "bonus/modular/PickingGameModule.h"

namespace casino {

/// Lets a pick choose the path of the game: every round switches to the variant that the picked item names.
class PickingGameLinkedRoundVariantsModule : public PickingGameModule {
public:
    static void describe(Description<PickingGameLinkedRoundVariantsModule>& type) {}

    bool needsToExecuteOnItemClick(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
};

} // namespace casino
