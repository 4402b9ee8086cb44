#pragma once

#include "core/Prelude.h"

namespace casino {

class ReelGame;
class SlotSymbol;

/// For cascade machines whose resources hold cheap flat looks of their symbols: the symbols lie flat between spins and
/// take their full look back where they win or start a bonus. Every swap keeps the symbol where it stands in the world.
class CascadeFlattening {
public:
    using SymbolGrid = List<List<Shared<SlotSymbol>>>;

    static void flattenSymbolWithRestore(const Shared<SlotSymbol>& symbol);
    static void unFlattenWithRestore(const Shared<SlotSymbol>& symbol);
    /// The majors and wilds among the current outcome's winners take their full look.
    static void unFlattenWinningSymnbols(ReelGame& game);
    /// Every flat bonus symbol in view takes its full look, where its new look puts it.
    static void unflattenBonusSymbols(ReelGame& game);
    /// Lays flat what each reel showed at the last stop, as many entries of its list as the reel shows rows.
    static void flattenLastStop(ReelGame& game, const SymbolGrid& visibleSymbolClone);
};

} // namespace casino
