#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Presents free spins that are won during free spins.
class GrantFreespinsModule : public SlotModule {
    // TODO(free-spin modules): present the spins and add them to the count.
};

} // namespace casino
