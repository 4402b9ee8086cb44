#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace casino {

/// The free spins of the phantom's cascade machine, which play as any cascade's do; its punches are modules.
class Com06FreeSpins : public TumbleFreeSpinGame {};

} // namespace casino
