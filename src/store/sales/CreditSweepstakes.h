#pragma once

#include "core/Prelude.h"

namespace casino {

/// The credit sweepstakes.
class CreditSweepstakes {
public:
    // TODO(sales): run the sweepstakes. Until then these members answer as an inactive feature would.
    static void init() {}
    static void update() {}
};

} // namespace casino
