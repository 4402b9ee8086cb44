#include "sdk/services/DeviceInfo.h"

#include "platform/base/Files.h"
#include "platform/base/SecureRandom.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/storage/Settings.h"
#include "sdk/logging/Logger.h"
#include "sdk/util/Teardown.h"

#include <cmath>

namespace sdk {

using platform::Device;

namespace {

using InfoLog = Log<DeviceInfoLog>;

/// An id that a whole series of devices was shipped with.
constexpr std::string_view sharedAndroidId = "9774d56d682e549c";

std::optional<std::string> cachedDataPath;

void forget(auto&... values)
{
    (values.reset(), ...);
}

const Teardown teardown(Teardown::Stage::Globals, [] {
    using Info = DeviceInfo;
    forget(cachedDataPath, Info::OverrideIsTablet, Info::OverrideAreRemoteNotificationsEnabled,
        Info::OverrideAreNotificationsDisplayed, Info::OverrideCarrierName, Info::OverrideConnectionType,
        Info::OverrideAndroidId, Info::OverrideGoogleAdvertisingId, Info::OverrideLocaleCode, Info::OverrideClientId,
        Info::OverrideOperatingSystem, Info::OverrideDeviceModel, Info::OverrideDeviceName,
        Info::OverrideDeviceMemoryMB, Info::OverrideCurrentMemoryMB, Info::OverrideIsAdTrackingEnabled,
        Info::OverrideIDFA, Info::OverrideIDFV, Info::OverridePlatform, Info::OverrideManufacturer,
        Info::OverrideDeviceUniqueIdentifier);
});

/// The override if it is set, else what the platform says, else the fallback.
template <typename T, typename Read>
T query(const char* name, const std::optional<T>& overriding, const std::type_identity_t<T>& fallback, Read read)
{
    try {
        return overriding ? *overriding : T(read());
    } catch (const std::exception&) {
        InfoLog::Error(ExceptionPtr::current(), "DeviceInfo.{0} threw an exception.", name);
        return fallback;
    }
}

template <typename Read>
std::string queryText(const char* name, const std::optional<std::string>& overriding, Read read)
{
    return query(name, overriding, DeviceInfo::UnknownValue, read);
}

std::string orUnknown(const std::string& fact)
{
    return fact.empty() ? DeviceInfo::UnknownValue : fact;
}

TriState unsupported(const char* name, std::optional<TriState> overriding)
{
    if (!overriding)
        InfoLog::Warn("DeviceInfo.{0} is not implemented on Android.", name);
    return overriding.value_or(TriState::Unknown);
}

std::string nameOfMobileNetwork(int subType)
{
    constexpr const char* names[] = {"GPRS", "EDGE", "UMTS", "CDMA", "CDMAEVDOREV0", "CDMAEVDOVA", "1xRTT", "HSDPA",
        "HSUPA", "HSPA", "IDEN", "CDMAEVDOVB", "LTE", "EHRPD", "HSPAP"};
    if (subType < DeviceInfo::NETWORK_TYPE_GPRS || subType > DeviceInfo::NETWORK_TYPE_HSPAP)
        return platform::formatText("{0}-subType={1}", DeviceInfo::UnknownValue, subType);
    return names[subType - DeviceInfo::NETWORK_TYPE_GPRS];
}

std::string readConnectionType()
{
    using platform::Reachability;
    if (Device::reachability() == Reachability::NotReachable)
        return "NotReachable";

    const int usualType =
        Device::reachability() == Reachability::CarrierData ? DeviceInfo::TYPE_MOBILE : DeviceInfo::TYPE_WIFI;
    switch (const int type = Device::facts().otherNetworkType ? Device::facts().otherNetworkType : usualType) {
    case DeviceInfo::TYPE_WIFI:
        return "Wifi";
    case DeviceInfo::TYPE_MOBILE:
        return nameOfMobileNetwork(Device::facts().mobileNetworkType);
    default:
        return platform::formatText("{0}-Type={1}", DeviceInfo::UnknownValue, type);
    }
}

std::string chooseDataPath()
{
    const std::string enginePath = Device::filesFolder();
    if (DeviceInfo::IsWritable(enginePath))
        return enginePath;

    const std::string internalPath = Device::cacheFolder();
    if (internalPath.empty()) {
        InfoLog::Warn(
            "getFilesDir().getAbsolutePath() returned nothing. Using the persistent data path ({0}).", enginePath);
    } else if (DeviceInfo::IsWritable(internalPath)) {
        InfoLog::Info("Using the internal file directory for DeviceInfo.PersistentDataPath: {0}", internalPath);
        return internalPath;
    } else {
        InfoLog::Warn(
            "The internal files directory cannot be written. Using the persistent data path ({0}).", enginePath);
    }
    return enginePath;
}

} // namespace

std::string DeviceInfo::PersistentDataPath()
{
    if (!cachedDataPath)
        cachedDataPath = chooseDataPath();
    return *cachedDataPath;
}

bool DeviceInfo::IsWritable(const std::string& directory)
{
    namespace Files = platform::Files;
    const std::string probe = Files::joinPath(directory, "ec4b297d59178d25616a06de5d8aa5ed.txt");
    if (Files::write(probe, "test") && Files::remove(probe))
        return true;
    InfoLog::Warn(
        "Writing to {1} failed. The default is the persistent data path ({0}).", Device::filesFolder(), directory);
    return false;
}

TriState DeviceInfo::AreRemoteNotificationsEnabled()
{
    return unsupported("AreRemoteNotificationsEnabled", OverrideAreRemoteNotificationsEnabled);
}

TriState DeviceInfo::AreNotificationsDisplayed()
{
    return unsupported("AreNotificationsDisplayed", OverrideAreNotificationsDisplayed);
}

std::string DeviceInfo::CarrierName()
{
    return queryText("CarrierName", OverrideCarrierName, [] { return orUnknown(Device::facts().carrierName); });
}

std::string DeviceInfo::ConnectionType()
{
    return queryText("ConnectionType", OverrideConnectionType, readConnectionType);
}

std::string DeviceInfo::AndroidId()
{
    return queryText("GetAndroidId()", OverrideAndroidId, Device::uniqueId);
}

std::string DeviceInfo::GoogleAdvertisingId()
{
    return queryText("GetGoogleAdvertisingId()", OverrideGoogleAdvertisingId,
        [] { return orUnknown(Device::facts().advertisingId); });
}

TriState DeviceInfo::IsAdTrackingEnabled()
{
    return query<TriState>("IsAdTrackingEnabled", {}, TriState::Unknown,
        [] { return Device::facts().limitsAdTracking ? TriState::False : TriState::True; });
}

std::string DeviceInfo::LocaleCode()
{
    return queryText("LocaleCode", OverrideLocaleCode, [] {
        if (Device::facts().localeCode.empty())
            InfoLog::Warn("DeviceInfo.LocaleCode did not found a correct value, use '{0}' instead.", UnknownValue);
        return orUnknown(Device::facts().localeCode);
    });
}

bool DeviceInfo::IsTablet()
{
    using platform::Screen;
    constexpr float lowestDpi = 25;
    constexpr float highestDpi = 1000;
    constexpr float assumedDpi = 150;
    constexpr float largestPhoneInches = 6;
    if (OverrideIsTablet)
        return *OverrideIsTablet;

    const float dpi = Screen::dpi() < lowestDpi || Screen::dpi() > highestDpi ? assumedDpi : Screen::dpi();
    return std::hypot(Screen::width(), Screen::height()) / dpi > largestPhoneInches;
}

ClientId DeviceInfo::ClientId()
{
    return query("ClientId", OverrideClientId, ClientId::Unknown, [] {
        if (platform::containsText(Device::model(), "Amazon"))
            return ClientId::Kindle;
        return IsTablet() ? ClientId::AndroidTablet : ClientId::AndroidPhone;
    });
}

std::string DeviceInfo::OperatingSystem()
{
    return queryText("OperatingSystem", OverrideOperatingSystem, [] { return Device::facts().operatingSystem; });
}

Platform DeviceInfo::Platform()
{
    return query<sdk::Platform>("Platform", {}, Platform::Unknown, [] {
        const std::string& name = Device::facts().platformName;
        if (Device::isDevelopmentHost())
            return Platform::Android;
        if (name == "Android")
            return platform::equalsIgnoreCase(Manufacturer(), "amazon") ? Platform::Amazon : Platform::Android;
        for (const sdk::Platform other : {Platform::iOS, Platform::Windows, Platform::Web}) {
            if (name == toText(other))
                return other;
        }
        return Platform::Unknown;
    });
}

std::string DeviceInfo::Manufacturer()
{
    return queryText("Manufacturer", {}, [] { return orUnknown(Device::facts().manufacturer); });
}

std::string DeviceInfo::DeviceModel()
{
    return queryText("DeviceModel", OverrideDeviceModel, Device::model);
}

std::string DeviceInfo::DeviceUniqueIdentifier()
{
    namespace Settings = platform::Settings;
    std::string id = Settings::getString(DeviceUniqueIdentifierKey);
    if (!id.empty())
        return id;

    // The id becomes a password, so one that other devices have too will not do.
    id = AndroidId();
    if (id.empty() || id == sharedAndroidId || id == UnknownValue)
        id = platform::newGuid();
    Settings::setString(DeviceUniqueIdentifierKey, id);
    Settings::save();
    return id;
}

std::string DeviceInfo::DeviceName()
{
    return queryText("DeviceName", OverrideDeviceName, [] { return Device::facts().name; });
}

double DeviceInfo::DeviceMemoryMB()
{
    return query("DeviceMemoryMB", OverrideDeviceMemoryMB, 0, Device::memoryMegabytes);
}

} // namespace sdk
