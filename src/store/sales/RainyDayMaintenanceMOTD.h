#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that the rainy-day fund is winding down.
class RainyDayMaintenanceMOTD {
public:
    // TODO(sales): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
