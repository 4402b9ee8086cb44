#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The harvest machine's free spins, whose win joins the total of the bonuses that the four games won together.
class gwtw01FreeSpins : public FreeSpinGame {
public:
    void initFreespins() override;
    void gameEnded() override;
};

} // namespace casino
