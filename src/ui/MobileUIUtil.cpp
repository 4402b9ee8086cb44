/*
 * Grades the device by its screen, memory, graphics and system name. The small-or-large answer is
 * measured on first use and kept until shutdown, with UNKNOWN meaning not yet measured. The speed
 * grades are worked out anew on each call, so a change to the performance setting counts from the
 * next one.
 */
#include "ui/MobileUIUtil.h"

#include "core/text/CommonText.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include <algorithm>

namespace casino {

namespace {

using LayoutSize = MobileUIUtil::DeviceLayoutSize;

LayoutSize cachedDeviceSize = LayoutSize::UNKNOWN;

void forgetDeviceSize()
{
    cachedDeviceSize = LayoutSize::UNKNOWN;
}

bool isPerformanceModeOn()
{
    return Settings::getInt(MobileUIUtil::PERFORMANCE_MODE_KEY) != 0;
}

bool hasWeakGraphics()
{
    const GraphicsFacts& graphics = Device::facts().graphics;
    return graphics.memoryMegabytes < 96 || graphics.shaderLevel < 30;
}

} // namespace

REGISTER_SHUTDOWN(forgetDeviceSize);

bool MobileUIUtil::isSmallMobile()
{
    if (cachedDeviceSize == LayoutSize::UNKNOWN)
        cachedDeviceSize = getCurrentDeviceResolution();
    return cachedDeviceSize == LayoutSize::SMALL;
}

LayoutSize MobileUIUtil::getCurrentDeviceResolution()
{
    // A 720 by 1280 screen at 320 dots per inch is 2.25 inches across and so SMALL.
    const float inches = std::min(Screen::width(), Screen::height()) / getDotsPerInch();
    return inches < MINIMUM_TABLET_INCHES ? LayoutSize::SMALL : LayoutSize::LARGE;
}

float MobileUIUtil::getCurrentDeviceResolutionRatio()
{
    return static_cast<float>(Screen::width()) / Screen::height();
}

int MobileUIUtil::deviceTargetFrameRate()
{
    if (hasWeakGraphics() || Device::memoryMegabytes() < 1536)
        return 20;
    if (Device::facts().graphics.memoryMegabytes < 192 || Device::memoryMegabytes() < 3584 || isPerformanceModeOn())
        return 30;
    return 60;
}

bool MobileUIUtil::isSlowDevice()
{
    // Performance mode alone lowers the rate to 30, which is not below 30, so it is asked for
    // separately.
    return isPerformanceModeOn() || deviceTargetFrameRate() < 30;
}

bool MobileUIUtil::isCrappyDevice()
{
    return isPerformanceModeOn() || hasWeakGraphics() || Device::memoryMegabytes() < 768
        || CommonText::FastStartsWith(Device::facts().operatingSystem, "Android OS 4.0");
}

int MobileUIUtil::getMajorOSVersion()
{
    constexpr const char* digits = "0123456789";
    const std::string& name = Device::facts().operatingSystem;
    const size_t start = name.find_first_of(digits);
    if (start == std::string::npos)
        return 0;
    // "Android OS 4.0.3" gives 4. When the digits run to the end of the name, the count is huge
    // and substr cuts it to what is left.
    return tryParseInt(name.substr(start, name.find_first_not_of(digits, start) - start)).value_or(0);
}

} // namespace casino
