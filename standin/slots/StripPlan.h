#pragma once

#include "standin/slots/Symbols.h"

namespace standin {

class Dice;

/// Symbols from top to bottom.
using Strip = List<const Symbol*>;

/// What goes on the strips of one reel set: a recipe's "strips", and what its generators ask for.
class StripPlan {
public:
    StripPlan(DataNode recipe, Symbols& symbols);

    int length() const;
    /// Spreads a symbol evenly over a strip, so that the window shows one at most.
    void scatter(const std::string& symbol, int reel, int count);

    Strip build(int reel, Dice& dice) const;

private:
    /// Cells that stay together: one symbol, a stack, or the parts of a tall symbol.
    using Block = Strip;

    void addBlocks(List<Block>& blocks, const std::string& symbol, int cellCount) const;
    void addPayingSymbols(List<Block>& blocks, int cellCount) const;

    DataNode recipe;
    Symbols& symbols;
    std::map<int, std::map<std::string, int>> scatteredByReel;
};

} // namespace standin
