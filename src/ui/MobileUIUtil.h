#pragma once

#include "core/Prelude.h"
#include "platform/render/Screen.h"

namespace casino {

/// Tells what kind of device the screens must suit.
class MobileUIUtil {
public:
    static float getDotsPerInch() { return Screen::dpi(); }

    // TODO(ui): judge the device. Until then these members answer as an inactive feature would.
    static bool isAllowedDevice() { return true; }
};

} // namespace casino
