#pragma once

#include "slots/games/layered/SlidingSlotFreeSpinGame.h"

namespace casino {

/// The sliding free spins that come in through the base game's transition, which has already started their music.
class Gen12FreeSpins : public SlidingSlotFreeSpinGame {
public:
    static void describe(Description<Gen12FreeSpins>& type);

    void initFreespins() override;

    /// For a template whose free spins are not entered through the transition.
    bool ignoreTransition = false;
};

} // namespace casino
