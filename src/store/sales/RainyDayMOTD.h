#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces the rainy-day fund.
class RainyDayMOTD {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
