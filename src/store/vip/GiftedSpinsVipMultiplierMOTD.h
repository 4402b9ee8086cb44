#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells VIPs that gifted spins are multiplied.
class GiftedSpinsVipMultiplierMOTD {
public:
    // TODO(vip): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
