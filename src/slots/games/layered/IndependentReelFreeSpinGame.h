#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free-spin game of a machine in which every cell is a reel.
class IndependentReelFreeSpinGame : public FreeSpinGame {
    // TODO(reel game variants): stop the cells one by one.
};

} // namespace casino
