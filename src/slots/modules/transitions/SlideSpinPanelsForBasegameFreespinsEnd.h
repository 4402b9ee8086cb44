#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// On a machine that plays its free spins on its own reels, slides the free-spin panel away to the right as the
/// normal one comes back, once the free spins are over.
class SlideSpinPanelsForBasegameFreespinsEnd : public SlotModule {
public:
    bool needsToExecuteOnBonusGameEnded() override;
    Routine executeOnBonusGameEnded() override;
};

} // namespace casino
