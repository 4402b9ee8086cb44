#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins of a cascade that the reel engine plays. They differ from any free spins only in their engine.
class NewTumbleSlotFreeSpinGame : public FreeSpinGame {
public:
    void setEngine(const std::string& payTableKey) override;
};

} // namespace casino
