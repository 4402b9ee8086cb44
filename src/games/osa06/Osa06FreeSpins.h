#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace casino {

/// The haunted forest's free spins: the cascade's own, under the machine's name.
class Osa06FreeSpins : public TumbleFreeSpinGame {};

} // namespace casino
