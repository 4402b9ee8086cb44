#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a machine whose free spins are doubled for VIPs.
class DoubleFreeSpinsMOTD {
public:
    // TODO(vip): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& gameKey, const std::string& motdKey) {}
};

} // namespace casino
