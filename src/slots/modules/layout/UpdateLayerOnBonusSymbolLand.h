#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lifts the bonus, scatter and jackpot symbols of an anticipation reel above the frame as that reel lands.
class UpdateLayerOnBonusSymbolLand : public SlotModule {
public:
    static void describe(Description<UpdateLayerOnBonusSymbolLand>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteAfterSymbolAnimation() override { return SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM; }
    Routine executeAfterSymbolAnimation(Shared<SlotSymbol> symbol) override;
    bool needsToExecuteOnReleaseSymbolInstance() override { return true; }
    void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) override;

    bool SHOULD_RESET_TO_SLOT_REELS_AFTER_ANIM = false;
    bool SHOULD_USE_SLOT_REELS_OVERLAY_LAYER = false;
    bool IGNORE_SCATTER_SYMBOLS = false;

private:
    bool isFeatureSymbol(const SlotSymbol& symbol) const;
};

} // namespace casino
