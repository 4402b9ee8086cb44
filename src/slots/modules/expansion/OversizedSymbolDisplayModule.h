#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lets symbol art that is larger than its cell overhang the reel window while its reel rests, and keeps it inside
/// the window while the reel spins.
class OversizedSymbolDisplayModule : public SlotModule {
public:
    bool needsToExecuteOnBaseGameLoad(const Shared<JSON>& slotGameStartedData) override { return true; }
    Routine executeOnBaseGameLoad(Shared<JSON> slotGameStartedData) override;
    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override { return true; }
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReevaluationSpinStart() override { return true; }
    Routine executeOnReevaluationSpinStart() override;

    /// Moves the visible art between the reels' layer and the frame's, and shows or hides the buffer cells.
    void setReelsSymbolValues(const Shared<SlotReel>& slotReel, bool showNonVisible, int layer);

private:
    void setAllReels(bool showNonVisible, int layer);
};

} // namespace casino
