#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The hot-rod free spins, which the racer signs off.
class Rhw01FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* SUMMARY_VO = "BonusSummaryVORedezer";

    static void describe(Description<Rhw01FreeSpins>& type);

    void gameEnded() override;
};

} // namespace casino
