#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a boost of the rainy-day fund.
class RainyDayEventMOTD {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
