#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins of a machine whose winning symbols fall away.
class TumbleFreeSpinGame : public FreeSpinGame {
public:
    // TODO(cascades): play the steps. Until then this member answers as an inactive feature would.
    void isReadyForSymbolAnimations() {}
};

} // namespace casino
