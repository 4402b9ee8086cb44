#include "sdk/iap/InAppPurchaseSettings.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/util/Exception.h"

namespace iap {

using sdk::DeviceInfo;

InAppPurchaseSettings::InAppPurchaseSettings()
    : CachedCatalogFilePath(DeviceInfo::PersistentDataPath() + "/IAP/cachedCatalog.json")
{
}

Store InAppPurchaseSettings::Store() const
{
    return StoreOn(DeviceInfo::Platform());
}

std::string InAppPurchaseSettings::ActiveStoreName() const
{
    return ActiveStoreNameOn(DeviceInfo::Platform());
}

std::string InAppPurchaseSettings::GetOS() const
{
    return GetOSOn(DeviceInfo::Platform());
}

std::string InAppPurchaseSettings::CatalogUrl() const
{
    return CatalogUrlOn(DeviceInfo::Platform(), DeviceInfo::FormFactor());
}

std::string InAppPurchaseSettings::CatalogFile() const
{
    return CatalogFileOn(DeviceInfo::Platform(), DeviceInfo::FormFactor());
}

Store InAppPurchaseSettings::StoreOn(sdk::Platform platform) const
{
    if (IsPlayTest)
        return iap::Store::Simulator;
    if (AndroidStoreOverride) {
        switch (*AndroidStoreOverride) {
        case AndroidStore::GooglePlay:
            return iap::Store::GooglePlay;
        case AndroidStore::Amazon:
            return iap::Store::Amazon;
        }
        sdk::Log<InAppPurchaseSettings>::Warn(
            "An AndroidStoreOverride value of {0} is not valid for the Android platform.",
            static_cast<int>(*AndroidStoreOverride));
    }
    return platform == sdk::Platform::Amazon ? iap::Store::Amazon : iap::Store::GooglePlay;
}

std::optional<std::string> InAppPurchaseSettings::storeNameOf(iap::Store store)
{
    switch (store) {
    case iap::Store::Apple:
        return "apple";
    case iap::Store::GooglePlay:
        return "google_play";
    case iap::Store::Amazon:
        return "amazon";
    case iap::Store::Facebook:
        return "facebook";
    case iap::Store::Microsoft:
        return "microsoft";
    case iap::Store::Simulator:
        return "simulator";
    case iap::Store::Unknown:
        break;
    }
    return std::nullopt;
}

std::string InAppPurchaseSettings::ActiveStoreNameOn(sdk::Platform platform) const
{
    const iap::Store store = StoreOn(platform);
    if (std::optional<std::string> name = storeNameOf(store))
        return *name;
    throw sdk::NotSupportedException("The store " + platform::enumName(store) + " has no name.");
}

std::string InAppPurchaseSettings::GetOSOn(sdk::Platform platform)
{
    // Amazon's devices run Android, and the catalogs are published by operating system.
    return platform == sdk::Platform::Amazon ? "android" : platform::enumName(platform);
}

std::string InAppPurchaseSettings::CatalogUrlOn(sdk::Platform platform, sdk::FormFactor formFactor) const
{
    return platform::toLower(platform::formatText(CatalogUrlFormat, QorvexAppId,
        GetOSOn(platform) + "-" + ActiveStoreNameOn(platform), platform::enumName(formFactor)));
}

std::string InAppPurchaseSettings::CatalogFileOn(sdk::Platform platform, sdk::FormFactor formFactor) const
{
    return platform::toLower(platform::formatText(
        CatalogFileFormat, GetOSOn(platform), ActiveStoreNameOn(platform), platform::enumName(formFactor)));
}

} // namespace iap
