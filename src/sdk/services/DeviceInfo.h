/*
 * Gathers the device facts behind static queries, so there is no instance to create or pass
 * around. The state it shares is the set of optional overrides, which are mutable statics visible
 * to the whole program. Derived queries build on basic ones, so an override of the basic one
 * carries through: FormFactor follows IsTablet, and with it OverrideIsTablet.
 */
#pragma once

#include "sdk/util/ClientId.h"

#include <optional>
#include <string>

namespace sdk {

/// The log category of the device and screen queries.
class DeviceInfoLog {};

enum class FormFactor { Tablet, Phone };
ENUM_NAMES(FormFactor, Tablet, Phone);

enum class Platform { iOS, Android, Amazon, Windows, Web, Editor, Unknown };
ENUM_NAMES(Platform, iOS, Android, Amazon, Windows, Web, Editor, Unknown);

// Unknown lets a query say that it could not tell. Compare with the enumerators and don't cast to
// bool: Unknown has the value 2 and would become true.
enum class TriState { False, True, Unknown };
ENUM_NAMES(TriState, False, True, Unknown);

/// What the SDK reports about the device. A query never throws: it logs, and gives a fallback. Main thread only.
class DeviceInfo {
public:
    using TriState = sdk::TriState;

    // This and UnknownValue are ordinary, non-empty strings, so a caller that tests only for
    // emptiness would take them for real answers.
    static constexpr const char* ErrorValue = "#ERROR#";
    static constexpr const char* UnknownValue = "Unknown";
    static constexpr const char* ZeroedIDFA = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* DeviceUniqueIdentifierKey =
        "Qorvex_Core_EngineUtil_DeviceInfo_DeviceUniqueIdentifierKey";

    enum NetworkKind { TYPE_MOBILE, TYPE_WIFI };

    // The values follow from position and equal the constants of Android's TelephonyManager:
    // NETWORK_TYPE_LTE is 13 and NETWORK_TYPE_HSPAP is 15. An entry inserted or moved would shift
    // all that come after it.
    enum MobileNetwork {
        NETWORK_TYPE_UNKNOWN,
        NETWORK_TYPE_GPRS,
        NETWORK_TYPE_EDGE,
        NETWORK_TYPE_UMTS,
        NETWORK_TYPE_CDMA,
        NETWORK_TYPE_EVDO_0,
        NETWORK_TYPE_EVDO_A,
        NETWORK_TYPE_1xRTT,
        NETWORK_TYPE_HSDPA,
        NETWORK_TYPE_HSUPA,
        NETWORK_TYPE_HSPA,
        NETWORK_TYPE_IDEN,
        NETWORK_TYPE_EVDO_B,
        NETWORK_TYPE_LTE,
        NETWORK_TYPE_EHRPD,
        NETWORK_TYPE_HSPAP,
    };

    /// The folder of the SDK's files.
    static std::string PersistentDataPath();
    static bool IsWritable(const std::string& directory);

    static TriState AreRemoteNotificationsEnabled();
    static TriState AreNotificationsDisplayed();
    static std::string CarrierName();
    static std::string ConnectionType();
    static std::string AndroidId();
    static std::string GoogleAdvertisingId();
    static TriState IsAdTrackingEnabled();
    static std::string LocaleCode();
    static bool IsTablet();
    // The method has the enum's name, so the return type needs `sdk::`. In the body, a name before
    // `::` is looked up without regard to functions, and the short form works.
    static sdk::FormFactor FormFactor() { return IsTablet() ? FormFactor::Tablet : FormFactor::Phone; }
    static sdk::ClientId ClientId();
    static std::string OperatingSystem();
    static sdk::Platform Platform();
    static std::string Manufacturer();
    static std::string DeviceModel();

    /// Survives restarts. It is also the password of the device's account, so it must not be logged.
    static std::string DeviceUniqueIdentifier();
    static std::string DeviceName();
    static double DeviceMemoryMB();
    // Without an override the answer is 0, which means "not known" here and not "nothing in use".
    static double CurrentMemoryMB() { return OverrideCurrentMemoryMB.value_or(0); }

    /// Each of these, once set, is its query's answer.
    static inline std::optional<bool> OverrideIsTablet;
    // An override of TriState::Unknown still counts as set; only an empty optional leaves the
    // query to itself.
    static inline std::optional<TriState> OverrideAreRemoteNotificationsEnabled;
    static inline std::optional<TriState> OverrideAreNotificationsDisplayed;
    static inline std::optional<std::string> OverrideCarrierName;
    static inline std::optional<std::string> OverrideConnectionType;
    static inline std::optional<std::string> OverrideAndroidId;
    static inline std::optional<std::string> OverrideGoogleAdvertisingId;
    static inline std::optional<std::string> OverrideLocaleCode;
    static inline std::optional<sdk::ClientId> OverrideClientId;
    static inline std::optional<std::string> OverrideOperatingSystem;
    static inline std::optional<std::string> OverrideDeviceModel;
    static inline std::optional<std::string> OverrideDeviceName;
    static inline std::optional<double> OverrideDeviceMemoryMB;
    static inline std::optional<double> OverrideCurrentMemoryMB;

    /// These have no effect on this platform.
    static inline std::optional<TriState> OverrideIsAdTrackingEnabled;
    static inline std::optional<std::string> OverrideIDFA;
    static inline std::optional<std::string> OverrideIDFV;
    static inline std::optional<std::string> OverridePlatform;
    static inline std::optional<std::string> OverrideManufacturer;
    static inline std::optional<std::string> OverrideDeviceUniqueIdentifier;
};

} // namespace sdk
