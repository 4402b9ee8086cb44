#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class StandardMutation;

/// Free spins whose server turns single cells wild: while the reels still spin, a staging lays a wild symbol over
/// each cell, and at the stop the cells themselves turn into it and the overlays go. The staging is the machine's.
class OverlayWildFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<OverlayWildFreeSpins>& type);

    void initFreespins() override;
    /// Waits until every cell's staging has ended, so that no overlay outlives its spin, then turns the cells wild.
    void reelsStoppedCallback() override;

    /// The first mutation of the spin, or nothing when it has none or one of another kind.
    Shared<StandardMutation> firstCellMutation() const;
    /// The overlay of reel `key`, row `row` (both from 1, the row from the bottom), named fs_<key>_<row>, on the
    /// foreground layer; kept in `wildSlotSymbols`. Nothing for a cell off the reels.
    Shared<SlotSymbol> setupNewSymbol(int row, int key);
    /// A cell's effect has ended. Once all of the mutation's have, the outcome goes to the engine again. Without
    /// `isStagingOver` the cell's overlay is still to come, and its staging ends with wildStaged().
    void countFinishedWild(bool isStagingOver = true);
    void wildStaged();
    /// The stopped cells turn into the wild with their effect, and the overlays go.
    void clearMutationWildSymbols();
    /// A drive-by across the reels: waits `step` for each reel that it passes before reaching reel `key`.
    static Routine driveTo(Shared<int> cursor, int key, float step);

    static constexpr const char* OVERLAY_WILD = "W2";

    /// The overlays shown this spin.
    List<Shared<SlotSymbol>> wildSlotSymbols;
    /// Cells whose staging has ended since the outcome last went to the engine.
    int wildsCompleted = 0;
    /// Cells of this spin whose staging is still to end.
    int wildsPending = 0;

protected:
    /// Starts the machine's staging of the mutation's cells; the reels stop as it plays.
    virtual void beginStaging() = 0;
    Routine preReelsStopSpinning() override;
    Ref<SceneObject> reelRootOf(int key);

private:
    Routine stopWhenStaged();
};

} // namespace casino
