#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"

namespace casino {

/// The wishing well's advance-and-credits reveal: the whole board turns over before the coins are counted.
class Tinkwell01PickingGameAdvanceAndCreditsModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<Tinkwell01PickingGameAdvanceAndCreditsModule>& type) {}

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    /// Waits for the pick alone: the ambient list plays once the leftovers have turned.
    Routine playAmbientInformationOnReveal(AnimationListController::Routines runningAnimations) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;
};

} // namespace casino
