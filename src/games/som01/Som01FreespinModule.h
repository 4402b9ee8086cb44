#pragma once

#include "games/hot01/Hot01FreespinModule.h"

namespace casino {

/// Its locked wilds play their animation again every so often, for as long as the free spins last.
class Som01FreespinModule : public Hot01FreespinModule {
public:
    static void describe(Description<Som01FreespinModule>& type) {}

protected:
    Routine loopAnimateAllStickySymbols() override;
};

} // namespace casino
