#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The base game of a machine whose winning symbols fall away.
class TumbleSlotBaseGame : public SlotBaseGame {
public:
    // TODO(cascades): play the steps. Until then these members answer as an inactive feature would.
    void isReadyForSymbolAnimations() {}
    bool playRollupSoundsWithBigWinAnimation = false;
};

} // namespace casino
