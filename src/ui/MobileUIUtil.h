#pragma once

#include "platform/render/Screen.h"
#include "ui/WidgetExt.h"

namespace casino {

/// Tells what kind of device the screens must suit.
class MobileUIUtil {
public:
    static bool shouldUseLowRes() { return WidgetExt::pixelFactor() < 0.75f; }

    static float getDotsPerInch() { return Screen::dpi(); }
    // TODO(layout adapters): class the screen by its resolution.
    static bool isSmallMobile() { return false; }

    // TODO(ui): judge the device. Until then these members answer as an inactive feature would.
    static bool isAllowedDevice() { return true; }
};

} // namespace casino
