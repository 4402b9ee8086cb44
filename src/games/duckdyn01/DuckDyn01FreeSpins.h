#pragma once

#include "games/duckdyn01/DuckDyn01.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The duck machine's free spins: each spin's own wilds, flown in by the base game's ducks.
class DuckDyn01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<DuckDyn01FreeSpins>& type);

    void initFreespins() override;
    void reelsStoppedCallback() override;

    DuckDyn01::DuckInfo duckInfo;
};

} // namespace casino
