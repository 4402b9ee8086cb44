#pragma once

#include "core/Prelude.h"

namespace casino {

/// Offers the sale that is aimed at this player.
class TargetedSaleDialog {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
