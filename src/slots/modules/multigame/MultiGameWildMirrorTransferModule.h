#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class PaperFoldMutation;

/// Copies the wilds that land in one game of a multi-game onto the cells of another game that the server's folds name,
/// in the same row. A transfer starts as its source reel stops, and the targets turn wild once every reel has stopped.
/// How a transfer looks is left to `doWildsTransfer`, which a machine's own module draws.
class MultiGameWildMirrorTransferModule : public SlotModule {
public:
    static void describe(Description<MultiGameWildMirrorTransferModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    /// Draws one transfer from the landed wild to the target cell at `targetPosition`; here it only takes a frame.
    virtual Routine doWildsTransfer(Shared<SlotSymbol> fromSymbol, Shared<SlotSymbol> toSymbol, Vec3 targetPosition);

    static inline const std::string WD_SYMBOL_VO_KEY = "TW_symbol_vo";

protected:
    /// The spin's fold mutations that carry at least one fold, in the server's order.
    List<Shared<PaperFoldMutation>> qualifyingMutations() const;
    /// The collected targets turn wild, a part of a tall symbol split off first when asked, and the list is emptied.
    /// Ends when every change has played.
    Routine mutateCollectedTargets(bool splitsTallParts);

    int numberOfTransfers = 0;
    float TIME_BETWEEN_WD_TRANSFERS = 0;
    List<Shared<SlotSymbol>> symbolsToMutate;
};

} // namespace casino
