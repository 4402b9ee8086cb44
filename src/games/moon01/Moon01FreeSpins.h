#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The bakery's free spins, which end with a voice that sums them up.
class Moon01FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* BONUS_SUMMARY_VO_SOUND_KEY = "FreespinSummaryVOMoonpies";

    void gameEnded() override;
};

} // namespace casino
