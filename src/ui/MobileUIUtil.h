#pragma once

#include "platform/render/Screen.h"
#include "ui/WidgetExt.h"

namespace casino {

/// Sorts the device into the classes by which screens choose their layout and effects.
class MobileUIUtil {
public:
    enum class DeviceLayoutSize { SMALL, LARGE, UNKNOWN };

    /// Of the screen's short side.
    static constexpr float MINIMUM_TABLET_INCHES = 3.2f;
    /// The stored setting by which the player trades looks for speed.
    static constexpr const char* PERFORMANCE_MODE_KEY = "playerPerformanceMode";

    /// Worked out once a run, so that a resized window does not change the layout.
    static bool isSmallMobile();
    static DeviceLayoutSize getCurrentDeviceResolution();
    static float getCurrentDeviceResolutionRatio();
    static float getDotsPerInch() { return Screen::dpi(); }
    static bool shouldUseLowRes() { return WidgetExt::pixelFactor() < 0.75f; }

    /// 20, 30 or 60.
    static int deviceTargetFrameRate();
    static bool isSlowDevice();
    static bool isCrappyDevice();
    static bool isAllowedDevice() { return true; }
    /// 0 when the system's name holds no number.
    static int getMajorOSVersion();
};

} // namespace casino
