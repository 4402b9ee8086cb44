/*
 * Maps what DeviceInfo and the screen report onto the purchase library's own enums and names. The
 * queries without arguments read the current device and pass the values to the mapping functions,
 * which take the platform, maker or screen as arguments and so can also answer for another device.
 * The maker's name takes part in choosing the store: Manufacturer feeds IsAmazon, which feeds
 * Store and then StoreName.
 */
#include "sdk/iap/Device.h"

#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/services/DeviceInfo.h"

#include <cmath>

namespace iap {

using sdk::DeviceInfo;
using sdk::Platform;

std::string Device::DeviceId()
{
    return DeviceInfo::DeviceUniqueIdentifier();
}

std::string Device::OsVersion()
{
    return DeviceInfo::OperatingSystem();
}

std::string Device::Model()
{
    return DeviceInfo::DeviceModel();
}

OS Device::Os()
{
    return osOn(DeviceInfo::Platform());
}

Store Device::Store()
{
    return storeOn(DeviceInfo::Platform(), IsAmazon());
}

std::string Device::StoreName()
{
    return storeName(Store());
}

FormFactor Device::FormFactor()
{
    const Platform platform = DeviceInfo::Platform();
    // Other platforms get Universal before the screen is read.
    if (platform != Platform::Android && platform != Platform::Amazon)
        return iap::FormFactor::Universal;
    return formFactorOf(platform::Screen::width(), platform::Screen::height(), platform::Screen::dpi());
}

std::string Device::Manufacturer()
{
    const std::string maker = DeviceInfo::Manufacturer();
    return maker.empty() || maker == DeviceInfo::UnknownValue ? "unknown" : maker;
}

bool Device::IsAmazon()
{
    return platform::equalsIgnoreCase(Manufacturer(), "amazon");
}

OS Device::osOn(Platform platform)
{
    switch (platform) {
    case Platform::iOS:
    case Platform::Editor:
        return OS::IOS;
    case Platform::Android:
    case Platform::Amazon:
        return OS::Android;
    case Platform::Windows:
        return OS::Windows;
    default:
        return OS::Unknown;
    }
}

Store Device::storeOn(Platform platform, bool isAmazon)
{
    switch (platform) {
    case Platform::iOS:
    case Platform::Editor:
        return iap::Store::Apple;
    case Platform::Android:
    case Platform::Amazon:
        // Either sign is enough: an Amazon-made device that reports plain Android gets the Amazon
        // store, and so does Platform::Amazon with isAmazon false.
        return isAmazon || platform == Platform::Amazon ? iap::Store::Amazon : iap::Store::GooglePlay;
    case Platform::Windows:
        return iap::Store::Microsoft;
    default:
        return iap::Store::Unknown;
    }
}

std::string Device::storeName(iap::Store store)
{
    // The simulation store is the library's own, and no device's.
    return store == iap::Store::Simulator ? "Unknown" : InAppPurchaseSettings::storeNameOf(store).value_or("Unknown");
}

FormFactor Device::formFactorOf(int widthPixels, int heightPixels, float dpi)
{
    // Without a density there is no size in inches to compute, and the division below needs a
    // nonzero dpi.
    if (dpi <= 0)
        return iap::FormFactor::Phone;
    // 1200 x 1920 pixels at 320 dpi are 3.75 x 6 inches, a diagonal of about 7.1 and so a tablet;
    // 1080 x 1920 at 480 dpi give about 4.6, a phone.
    const double inches = std::hypot(widthPixels / static_cast<double>(dpi), heightPixels / static_cast<double>(dpi));
    return inches >= 6.0 ? iap::FormFactor::Tablet : iap::FormFactor::Phone;
}

} // namespace iap
