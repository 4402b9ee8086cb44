#pragma once

#include "slots/games/cascade/TumbleSlotBaseGame.h"

namespace casino {

/// The base game of the phantom's cascade machine, which plays as any cascade does; its punches are modules.
class Com06 : public TumbleSlotBaseGame {};

} // namespace casino
