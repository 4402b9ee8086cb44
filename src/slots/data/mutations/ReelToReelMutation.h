#pragma once

#include <string>

namespace casino {

/// One end of a symbol's flight from one reel to another.
struct ReelToReelMutation {
    std::string reelSet;
    /// Counted from 0.
    int reel = 0;
    int position = 0;
    std::string symbolName;
    /// The game of a multi-game.
    int layer = 0;
};

} // namespace casino
