#pragma once

#include "core/Prelude.h"
#include "slots/games/ReelGame.h"

namespace casino {

/// A machine's free-spin game.
class FreeSpinGame : public ReelGame {
public:
    // TODO(reel games): run the machine. Until then these members answer as an inactive feature would.
    virtual Routine showUpdatedSpins(int numberOfSpins) { return {}; }
    static Held<FreeSpinGame> instance() { return nullptr; }

    bool didInit = false;
    std::string spinsRemainingLabelLocalizationKey;
};

} // namespace casino
