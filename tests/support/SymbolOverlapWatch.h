#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

class SlotSymbol;

/// Looks every few frames at the reels of the game on the screen while they rest (the base game's once it waits for a
/// spin, a bonus's free spins' once they stop), and keeps each pair of symbols of
/// its reels, of any of their layers, whose pictures stand one over the other: a player sees two symbols in one cell
/// and cannot tell which one the game reads. A symbol that its game hides, or a blank one, draws nothing.
class SymbolOverlapWatch : public ScreenWatch {
protected:
    void lookAtScreen() override;

private:
    /// Where the symbol's picture shows on the screen, if it shows.
    static std::optional<Bounds> pictureOf(const SlotSymbol& symbol);
};

} // namespace casino
