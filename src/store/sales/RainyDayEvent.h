#pragma once

#include "core/Prelude.h"

namespace casino {

/// The rainy-day fund.
class RainyDayEvent {
public:
    // TODO(sales): run the fund. Until then these members answer as an inactive feature would.
    static void init() {}
};

} // namespace casino
