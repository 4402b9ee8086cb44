#pragma once

#include "slots/games/cascade/TumbleFreeSpinGame.h"

namespace casino {

/// The free spins of the gen21 cascade: flat symbols between spins where the resources allow, music that starts at
/// once, and retriggered spins counted once. Its stops create no bonus.
class Gen21FreeSpins : public TumbleFreeSpinGame {
public:
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void beginFreeSpinMusic() override;
    Routine showUpdatedSpins(int numberOfSpins) override;

protected:
    Routine plopNewSymbols() override;
};

} // namespace casino
