#pragma once

#include "slots/engine/layers/MegaReelsInfo.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Spins a reel of its own over each block of cells that the outcome's "mega_reels" name, and writes the symbol that it
/// lands on into every cell of the block, so that the block shows one symbol.
class MegaReelsModule : public SlotModule {
public:
    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override { return {}; }
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override
    {
        return !megaReelsInfo.empty();
    }
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return !megaReelsInfo.empty(); }
    Routine executeOnReelsStoppedCallback() override;

    /// The stop that the outcome gives the block's first cell.
    int getStopIndexFromInfo(const MegaReelsInfo& info) const;

    /// Made when first needed and kept, so there may be more than a spin uses.
    List<Shared<SlotReel>> megaReels;
    List<MegaReelsInfo> megaReelsInfo;

protected:
    void update() override;

private:
    void addMegaReel();
    /// Gives the cell the block's symbol, if it shows another.
    void showBlockSymbol(const Shared<SlotSymbol>& symbol, int block, int stop) const;
};

} // namespace casino
