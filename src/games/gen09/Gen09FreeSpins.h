#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace casino {

/// The free spins of the cascade machine with the wheel. The transition has said its welcome, so the free-spin music
/// starts at once, with no voice of its own.
class Gen09FreeSpins : public TumbleFreeSpinGame {
public:
    void beginFreeSpinMusic() override;
};

} // namespace casino
