#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lifts the landing symbols of one name, and the scatters, onto a layer above the frame while they animate.
class UpdateLayerOnSymbolLand : public SlotModule {
public:
    static void describe(Description<UpdateLayerOnSymbolLand>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteAfterSymbolAnimation() override { return shouldResetSymbolAfterAnimation; }
    Routine executeAfterSymbolAnimation(Shared<SlotSymbol> symbol) override;
    bool needsToExecuteOnReleaseSymbolInstance() override { return true; }
    void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) override;
    bool needsToExecuteOnPreSpinNoCoroutine() override { return shouldResetSymbolAfterAnimation; }
    void executeOnPreSpinNoCoroutine() override;

    std::string symbolName;
    bool shouldResetSymbolAfterAnimation = false;
    bool shouldExecuteOnlyOnAnticipationReel = false;
    bool shouldIgnoreScatterSymbols = false;
    int layerIndex = 0;
    /// The layer of the last symbol lifted, to which every reset returns.
    int previousLayer = 21;
};

} // namespace casino
