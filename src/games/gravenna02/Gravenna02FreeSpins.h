#pragma once

#include "slots/games/layered/SlidingSlotFreeSpinGame.h"

namespace casino {

/// The gondola machine's free spins, which its base game's slide has already brought in, music and all.
class Gravenna02FreeSpins : public SlidingSlotFreeSpinGame {
public:
    static constexpr const char* INTRO_VO_COLLECTION = "FreespinIntroVOGN02";

    void initFreespins() override;
};

} // namespace casino
