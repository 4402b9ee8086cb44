#pragma once

#include "sdk/iap/InAppPurchaseEnums.h"

#include <string>

namespace sdk {
enum class Platform;
}

namespace iap {

/// The device as the purchase library names it to its callers.
class Device {
public:
    static std::string DeviceId();
    static std::string OsVersion();
    static std::string Model();
    static OS Os();
    static iap::Store Store();
    /// "Unknown" for a store without a name of its own.
    static std::string StoreName();
    static iap::FormFactor FormFactor();
    /// "unknown" when the device does not say.
    static std::string Manufacturer();
    static bool IsAmazon();

    /// The same, for a given platform or screen.
    static OS osOn(sdk::Platform platform);
    static iap::Store storeOn(sdk::Platform platform, bool isAmazon);
    static std::string storeName(iap::Store store);
    /// Six inches of diagonal and more make a tablet.
    static iap::FormFactor formFactorOf(int widthPixels, int heightPixels, float dpi);
};

} // namespace iap
