/*
 * Answers what stands on the reels: whether a symbol shows, whether it fills a reel and which
 * cells hold it. Grid::shows hands one reel to showsIn, which needs no grid around the column. The
 * other queries compare base names alone, so a large symbol that is cut off counts there too.
 */
#include "standin/slots/Grid.h"

namespace standin {

bool showsIn(const List<const Symbol*>& column, const std::string& name)
{
    for (int row = 0; row < column.count(); ++row) {
        const Symbol& cell = *column[row];
        if (!cell.is(name))
            continue;
        if (cell.name != name)
            return true;
        // A large symbol's parts run down the strip, so its first row stands highest.
        const int top = row + cell.span.row - 1;
        // With a height of 3, part 2 on row 1 gives top 2 and bottom 0, which fits three rows; on
        // row 0 the bottom is -1, and the search goes on.
        const int bottom = top - cell.span.height + 1;
        if (bottom >= 0 && top < column.count())
            return true;
    }
    return false;
}

bool Grid::shows(int reel, const std::string& baseName) const
{
    return showsIn(reels[reel], baseName);
}

bool Grid::isFull(int reel, const std::string& baseName) const
{
    for (const Symbol* symbol : reels[reel]) {
        if (symbol->baseName != baseName)
            return false;
    }
    // An empty reel passes the loop unchecked, yet is not full.
    return !reels[reel].empty();
}

List<Cell> Grid::cellsShowing(const std::string& baseName) const
{
    List<Cell> cells;
    for (int reel = 0; reel < reelCount(); ++reel) {
        for (int row = 0; row < rowCount(reel); ++row) {
            if (at({reel, row}).baseName == baseName)
                cells.push_back({reel, row});
        }
    }
    return cells;
}

Grid Grid::window(int firstReel, int count) const
{
    Grid part;
    // Reel firstReel becomes reel 0 of the part, which points at the same symbols.
    for (int reel = firstReel; reel < firstReel + count; ++reel)
        part.reels.push_back(reels[reel]);
    return part;
}

DataNode Grid::describe() const
{
    DataNode names = DataNode::array();
    names.items().reserve(reels.count());
    for (const List<const Symbol*>& reel : reels) {
        DataNode& column = names.push(DataNode::array());
        column.items().reserve(reel.count());
        for (const Symbol* symbol : reel)
            column.push(symbol->name);
    }
    return names;
}

} // namespace standin
