/*
 * Declares a game-over pick that still pays credits. Picks and leftovers show their amount before
 * the plain bad reveal runs, and a pick rolls its credits up afterwards.
 */
#pragma once

#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"

namespace casino {

/// A game-over pick that still pays credits.
class PickingGameBadAndCreditsModule : public PickingGameBadPickModule {
public:
    static void describe(Description<PickingGameBadAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
};

} // namespace casino
