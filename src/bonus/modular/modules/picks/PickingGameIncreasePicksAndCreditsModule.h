/*
 * Declares an increase-picks reveal that adds credits to its base's steps: each override that
 * shows or awards something does its credit work around a call to the base version.
 */
#pragma once

#include "bonus/modular/modules/picks/PickingGameIncreasePicksModule.h"

namespace casino {

class ModularPickingGameVariant;

/// An increase-picks pick that also pays credits.
class PickingGameIncreasePicksAndCreditsModule : public PickingGameIncreasePicksModule {
public:
    static void describe(Description<PickingGameIncreasePicksAndCreditsModule>& type) {}

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    // Replaces the base test instead of narrowing it: extra rounds count as well as picks.
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnRevealPick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
};

} // namespace casino
