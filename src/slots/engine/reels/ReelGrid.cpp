/*
 * Arranges reels as whole columns or as independent cells, and converts between column and row,
 * raw index and stop key. A reel set is fitted by assign(), which ends by grouping the cells with
 * arrangeColumns(); that must run again whenever reel ids change, because lookups of independent
 * cells use the groups. Reel ids count from 1, while columns, rows and raw indices count from 0.
 */
#include "slots/engine/reels/ReelGrid.h"

#include "slots/data/ReelSetData.h"
#include "slots/engine/reels/SlotReel.h"

#include <algorithm>

namespace casino {

namespace {

int heightOf(const Shared<SlotReel>& reel)
{
    return reel->reelData->visibleSymbols;
}

} // namespace

void ReelGrid::assign(const ReelSetData& reelSet, const List<Ref<SceneObject>>& roots, int layer,
    const Delegate<Shared<SlotReel>()>& createReel)
{
    const int reelCount = reelSet.reelDataList.count();
    // Reels are kept and reused; only the surplus at the end goes, and has its symbols cleaned up.
    while (m_reels.count() > reelCount)
        m_reels.takeAt(m_reels.count() - 1)->cleanUpSymbols();
    while (m_reels.count() < reelCount)
        m_reels.push_back(createReel());
    if (roots.count() < reelCount)
        logError("The reel set " + reelSet.keyName + " has more reels than the machine has reel roots.");

    m_isIndependent = reelSet.isIndependentReels;
    isHybrid = reelSet.isHybrid;
    for (int i = 0; i < reelCount; ++i) {
        const Shared<ReelData>& data = reelSet.reelDataList[i];
        m_reels[i]->isIndependentCell = m_isIndependent;
        m_reels[i]->setReelRoot(roots.hasIndex(i) ? roots[i] : nullptr);
        // Cells of one column share the id given by their data, while whole reels are numbered by
        // place.
        m_reels[i]->setReelDataWithoutRefresh(data, m_isIndependent ? data->reelID : i + 1, layer);
    }
    arrangeColumns();
}

void ReelGrid::arrangeColumns()
{
    m_columns.clear();
    if (!m_isIndependent)
        return;

    for (const auto& reel : m_reels) {
        if (reel->reelID < 1)
            continue;
        // Leaves one empty column after the last: ids up to 3 give four entries, and columnCount()
        // takes the extra one off.
        m_columns.resize(std::max(m_columns.count(), reel->reelID + 1));
        m_columns[reel->reelID - 1].push_back(reel);
    }
    for (Reels& cells : m_columns)
        std::ranges::stable_sort(cells, {}, [](const auto& reel) { return reel->position(); });
}

int ReelGrid::columnCount() const
{
    return m_isIndependent ? std::max(m_columns.count() - 1, 0) : m_reels.count();
}

Shared<SlotReel> ReelGrid::reelAt(int column, int row) const
{
    if (!m_isIndependent || row == -1) {
        // With independent cells and no row, the column is taken as a raw index.
        const int index = m_isIndependent ? column : rawIndexOf(column, row, false);
        return m_reels.hasIndex(index) ? m_reels[index] : nullptr;
    }

    if (m_columns.hasIndex(column)) {
        for (const auto& cell : m_columns[column]) {
            if (cell->position() == row)
                return cell;
        }
    }
    return nullptr;
}

List<Shared<SlotSymbol>> ReelGrid::visibleSymbolsAt(int column) const
{
    List<Shared<SlotSymbol>> symbols;
    if (!m_isIndependent) {
        if (const Shared<SlotReel> reel = reelAt(column, -1))
            symbols = reel->visibleSymbols;
    } else if (m_columns.hasIndex(column)) {
        for (const auto& cell : m_columns[column])
            symbols.append(cell->visibleSymbols);
    }
    return symbols;
}

int ReelGrid::rawIndexOf(int column, int row, bool isSequential) const
{
    if (!m_isIndependent) {
        const auto found = std::ranges::find_if(m_reels, [&](const auto& reel) { return reel->reelID == column + 1; });
        return column < 0 || found == m_reels.end() ? -1 : static_cast<int>(found - m_reels.begin());
    }
    if (!m_columns.hasIndex(column))
        return -1;

    int cellsBefore = 0;
    for (int i = 0; i < column; ++i)
        cellsBefore += m_columns[i].count();

    const Reels& cells = m_columns[column];
    for (int passed = 0; passed < cells.count(); ++passed) {
        // Sequential rows count from the first cell, others from the last. With columns of 3 and 4
        // one-row cells, column 1 and row 0 give 3 + 0 = 3 in sequence and 3 + 3 = 6 otherwise.
        const int cell = isSequential ? passed : cells.count() - 1 - passed;
        row -= heightOf(cells[cell]);
        if (row < 0)
            return cellsBefore + cell;
    }
    return -1;
}

void ReelGrid::splitRawIndex(int rawIndex, int& column, int& row) const
{
    if (!m_isIndependent) {
        column = rawIndex;
        row = -1;
        return;
    }

    row = rawIndex;
    for (column = 0; column < m_columns.count(); ++column) {
        if (row < m_columns[column].count())
            return;
        // Raw index 5 over columns of 3 and 4 cells becomes column 1, row 2.
        row -= m_columns[column].count();
    }
    logError("rawReelIDToStandardReelId() - Conversion failed!");
}

int ReelGrid::rootIndexOf(int column, int row) const
{
    return rawIndexOf(column, row, row >= 0 && !isHybrid);
}

int ReelGrid::stopKeyOf(const SlotReel& reel) const
{
    if (!m_isIndependent)
        return reel.reelID - 1;

    int key = 0;
    for (const auto& other : m_reels) {
        // Keys run through the lower columns first, and upwards within a column: with two columns
        // of three one-row cells, the top cell of the second has key 3 + 2 = 5 and the bottom one
        // 3.
        if (other->reelID < reel.reelID || (other->reelID == reel.reelID && other->position() > reel.position()))
            key += heightOf(other);
    }
    return key;
}

} // namespace casino
