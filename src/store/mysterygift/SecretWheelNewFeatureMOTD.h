#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces the secret wheel.
class SecretWheelNewFeatureMOTD {
public:
    // TODO(mystery gifts): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
