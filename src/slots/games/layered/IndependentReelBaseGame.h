#pragma once

#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

/// The base game of a machine in which every cell is a reel.
class IndependentReelBaseGame : public LayeredSlotBaseGame {
    // TODO(reel game variants): derive from the sliding game, and stop the cells one by one.
};

} // namespace casino
