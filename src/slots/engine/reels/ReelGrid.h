#pragma once

#include "core/Prelude.h"

namespace casino {

class ReelSetData;
class SlotReel;
class SlotSymbol;

/// The reels of one layer, found by column and, where each cell is a reel of its own, by row. Columns count from 0.
class ReelGrid {
public:
    using Reels = List<Shared<SlotReel>>;

    /// Gives each reel of the set its data, id and root, making and dropping reels as needed. Nothing is redrawn.
    void assign(const ReelSetData& reelSet, const List<Ref<SceneObject>>& roots, int layer,
        const Delegate<Shared<SlotReel>()>& createReel);
    /// Sorts the cells into their columns anew, after their ids have changed.
    void arrangeColumns();

    const Reels& reels() const { return m_reels; }
    bool isIndependent() const { return m_isIndependent; }
    /// For an independent set: each column's cells from the top, and one empty column at the end.
    const List<Reels>& columns() const { return m_columns; }
    int columnCount() const;

    Shared<SlotReel> reelAt(int column, int row) const;
    /// From the top.
    List<Shared<SlotSymbol>> visibleSymbolsAt(int column) const;

    /// A place in reels(), or -1. The row counts from the top if sequential, else from the bottom.
    int rawIndexOf(int column, int row, bool isSequential) const;
    void splitRawIndex(int rawIndex, int& column, int& row) const;
    /// The place of a cell's root, by the row as paylines count it. A row of -1 gives the bottom cell.
    int rootIndexOf(int column, int row) const;
    /// A reel's place among an outcome's stops, which run column by column from the bottom.
    int stopKeyOf(const SlotReel& reel) const;

private:
    Reels m_reels;
    List<Reels> m_columns;
    bool m_isIndependent = false;
    bool isHybrid = false;
};

} // namespace casino
