#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The base game of the machines whose symbols tumble.
class TumbleSlotBaseGame : public SlotBaseGame {
public:
    // TODO(cascades): not built yet; these members answer as an inactive feature would.
    bool playRollupSoundsWithBigWinAnimation = false;
    void isReadyForSymbolAnimations() {}
    float getBaseRollUpTime(int64_t start, int64_t end) const { return 0; }
};

} // namespace casino
