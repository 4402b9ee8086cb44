#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class ReelGameBackground;

/// The film machine's free spins, with wings of their own and the hero's closing line.
class Pb01FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVOZuveri";

    static void describe(Description<Pb01FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;

    Ref<ReelGameBackground> backgroundScript;
};

} // namespace casino
