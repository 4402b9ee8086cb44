#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells what kind of device the screens must suit.
class MobileUIUtil {
public:
    // TODO(ui): judge the device. Until then these members answer as an inactive feature would.
    static bool isAllowedDevice() { return true; }
};

} // namespace casino
