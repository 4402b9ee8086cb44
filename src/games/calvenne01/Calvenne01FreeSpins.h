#pragma once

#include "slots/games/layered/SlidingSlotFreeSpinGame.h"

namespace casino {

/// The pulley works' free spins on the beach, which its base game's slide has already brought in, music and all.
class Calvenne01FreeSpins : public SlidingSlotFreeSpinGame {
public:
    static constexpr const char* INTRO_VO_COLLECTION = "FreespinIntroVOCalvenne01";
    static constexpr const char* BEACH_SOUND = "BeachAmbience";

    void initFreespins() override;
};

} // namespace casino
