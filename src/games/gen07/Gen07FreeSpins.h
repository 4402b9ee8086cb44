#pragma once

#include "slots/games/layered/SlidingSlotFreeSpinGame.h"

namespace casino {

/// The unicorn's free spins, entered through the base game's transition, which has started their music; they open
/// with a voice of their own.
class Gen07FreeSpins : public SlidingSlotFreeSpinGame {
public:
    static constexpr const char* INTRO_VO_SOUND = "BFQuicklySeekHomeEnchantedUnicorn";

    void initFreespins() override;
};

} // namespace casino
