#include "standin/slots/Grid.h"

namespace standin {

bool Grid::shows(int reel, const std::string& baseName) const
{
    for (const Symbol* symbol : reels[reel]) {
        if (symbol->baseName == baseName)
            return true;
    }
    return false;
}

bool Grid::isFull(int reel, const std::string& baseName) const
{
    for (const Symbol* symbol : reels[reel]) {
        if (symbol->baseName != baseName)
            return false;
    }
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
    for (int reel = firstReel; reel < firstReel + count; ++reel)
        part.reels.push_back(reels[reel]);
    return part;
}

DataNode Grid::describe() const
{
    DataNode names = DataNode::array();
    for (const List<const Symbol*>& reel : reels) {
        DataNode& column = names.push(DataNode::array());
        for (const Symbol* symbol : reel)
            column.push(symbol->name);
    }
    return names;
}

} // namespace standin
