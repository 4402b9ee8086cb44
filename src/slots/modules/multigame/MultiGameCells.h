#pragma once

#include "core/Prelude.h"

namespace casino {

class ReelGame;
class SlotReel;
class SlotSymbol;

/// The cells of a machine that plays several games at once, as the server names them: a game (its layer), a reel
/// counted from 0 within that game, and a row counted from the bottom of the reel.
class MultiGameCells {
public:
    /// Whether the reel is that reel of that game; the reel's own id counts from 1.
    static bool isReelOf(const SlotReel& reel, int reelIndex, int game);
    /// Whether the reel is the first of a game other than the first: its id is the lowest of its game's, which is 1
    /// unless the game's layer starts further on.
    static bool isFirstReelOfFurtherGame(const Ref<ReelGame>& reelGame, const SlotReel& reel);
    /// The visible symbol of the cell, or nothing off the grid.
    static Shared<SlotSymbol> symbolAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row);
    /// The name that the server's stops put in the cell, or nothing off the grid.
    static std::string finalNameAt(const Ref<ReelGame>& reelGame, int reelIndex, int game, int row);
};

} // namespace casino
