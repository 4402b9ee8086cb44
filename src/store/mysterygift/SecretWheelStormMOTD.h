#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that the secret wheel comes more often for a while.
class SecretWheelStormMOTD {
public:
    // TODO(mystery gifts): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
