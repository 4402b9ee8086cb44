#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins of osa03, which are the free-spin game's own.
class Osa03FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Osa03FreeSpins>& type);

    void initFreespins() override;
};

} // namespace casino
