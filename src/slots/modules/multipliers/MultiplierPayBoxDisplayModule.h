#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Shows a line's multiplier in a pay box.
class MultiplierPayBoxDisplayModule : public SlotModule {
public:
    // TODO(multiplier modules): show the box. Until then these members answer as an inactive feature would.
    void playMultiplierFlourishSound() {}
    void playMultiplierVOSound() {}
    bool shouldPlaySymbolPaylineVOs = false;
};

} // namespace casino
