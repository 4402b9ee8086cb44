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
};

} // namespace casino
