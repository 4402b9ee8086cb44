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
    /// Spreads a symbol evenly over a strip, so that the window shows one at most. A part of a symbol that spans
    /// reels brings the whole symbol, its parts at the same places on each strip that it covers.
    void scatter(const std::string& symbol, int reel, int count);

    Strip build(int reel, Dice& dice) const;

private:
    /// Cells that stay together: one symbol, a stack, or the parts of a tall symbol.
    using Block = Strip;

    /// A symbol that spans reels, laid so many times over the strips of the reels from the first that it covers.
    struct Spanning {
        Span span;
        int firstReel = 0;
        int count = 0;

        bool covers(int reel) const { return reel >= firstReel && reel < firstReel + span.width; }
    };

    void addBlocks(List<Block>& blocks, const std::string& symbol, int cellCount) const;
    void addPayingSymbols(List<Block>& blocks, int cellCount) const;
    /// Lays the reel's column of each symbol that spans it at the same cells as on the other reels that it covers.
    void layAcross(List<Block>& blocks, int reel) const;

    DataNode recipe;
    Symbols& symbols;
    std::map<int, std::map<std::string, int>> scatteredByReel;
    List<Spanning> spanning;
};

} // namespace standin
