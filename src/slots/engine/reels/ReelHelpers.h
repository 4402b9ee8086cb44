#pragma once

#include "core/Prelude.h"

namespace casino {

class ReelGame;
class SlotReel;
class SlotSymbol;

/// Small look-ups and changes on the reels that every machine and module needs. Reel indexes count from 0 at the
/// left.
class ReelHelpers {
public:
    /// The reel at that index of the engine's reel array, or nothing when there is none.
    static Shared<SlotReel> reelAt(const Ref<ReelGame>& reelGame, int reelIndex);
    /// The top visible symbol of that reel, or nothing when the reel is missing or shows none.
    static Shared<SlotSymbol> topVisibleSymbol(const Ref<ReelGame>& reelGame, int reelIndex);
    /// A mutation that the player watches: the symbol's effects play, and so does its mutation animation. A large name
    /// may break up at random only when asked.
    static void mutateWithEffects(
        const Shared<SlotSymbol>& symbol, const std::string& name, bool canRandomSplit = false);
    /// Every visible symbol of the reel that is not yet `name` becomes it, with effects. `changing`, when given, counts
    /// the changes that have not finished playing, so that a routine can wait for the new names before the wins.
    static void mutateVisibleSymbols(
        const Ref<ReelGame>& reelGame, int reelIndex, const std::string& name, const Shared<int>& changing = {});
    /// As mutateWithEffects(), counting the change in `changing` until it has played.
    static void mutateCounted(const Shared<SlotSymbol>& symbol, const std::string& name, const Shared<int>& changing);
    /// The visible symbol of a cell by its row from the bottom, counted from 0, or nothing when the grid has no such
    /// cell.
    static Shared<SlotSymbol> symbolFromBottom(const Ref<ReelGame>& reelGame, int reelIndex, int row);
    /// Writes a grid of names, by reel and then by row from the bottom, onto the visible cells: empty names and cells
    /// off the reels are passed over, and with `onlyChanged` so is a cell that already shows its name.
    static void writeNamesFromBottom(
        const Ref<ReelGame>& reelGame, const List<List<std::string>>& names, bool onlyChanged);
    /// One mapped sound for each bonus symbol in view on the reel: "bonus_symbol_freespins_animate" for a "BN1",
    /// "bonus_symbol_pickem_animate" for a "BN2".
    static void playBonusSymbolSounds(const Ref<ReelGame>& reelGame, int reelIndex);
};

} // namespace casino
