#pragma once

#include "core/Prelude.h"
#include "slots/games/ReelGame.h"

namespace casino {

/// A machine's base game.
class SlotBaseGame : public ReelGame {
public:
    // TODO(reel games): run the machine. Until then these members answer as an inactive feature would.
    static Held<SlotBaseGame> instance() { return nullptr; }
    bool isGameBusy() const { return false; }
    bool isBigWinAnimating() const { return false; }
    int lastSpinXPMultiplier = 0;
    bool testGUI = false;
};

} // namespace casino
