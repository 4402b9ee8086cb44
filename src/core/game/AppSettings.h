#pragma once

#include "core/Prelude.h"

namespace platform {
class DateTime;
}

namespace casino {

/// The app's settings that the floors below the game read: the client's version, its install date, the server's
/// addresses and log switches, the bundles' version and a few limits, filled from the server's data at start-up. Glb
/// builds on it, so the game and every class reads them as Glb's as before.
class AppSettings {
public:
    /// One in this many sessions sends the logs whose level the server gives.
    static constexpr int SERVER_LOG_SAMPLE_RANGE = 10000;

    static std::string clientVersion();
    /// The first start on this device, in local time.
    static DateTime installDateTime();
    static void setInstallDateTime(DateTime localTime);

    // Run-time state.

    static inline bool isQuitting = false;

    // From the basic data.

    static std::string urlPrefix;
    static std::string actionUrl;
    static std::string logErrorUrl;
    static std::string logEventUrl;
    static std::string qidCheckUrl;
    static std::string bundleBaseUrl;
    static std::string mobileStreamingAssetsUrl;
    static List<std::string> staticAssetHosts;
    static inline int PUSH_NOTIF_SOFT_PROMPT_THROTTLE = 48;
    static inline int PUSH_NOTIF_SOFT_PROMPT_CAP = 5;
    static inline int PUSH_NOTIF_SOFT_PROMPT_FREQUENCY = 4;

    // From the live data.

    static inline int mobileStreamingAssetsVersion = 0;
    static std::string clientAppstoreURL;
    static std::string JSON_CACHE_FORMAT;
    static inline bool STATS_BYPASS = false;
    static std::string HELP_LINK_SUPPORT;

    static inline bool serverLogLoadTime = false;
    static inline bool serverLogErrors = false;
    static inline bool serverLogWarnings = false;
    static inline bool serverLogPurchasablePackages = false;
    static inline bool serverLogDeviceInfo = false;
    static inline bool serverLogPayments = false;
    static inline bool serverLogPushNotifications = false;

    // From the global data.

    static inline int GAMECENTER_SEC_AFTER_INSTALL = -1;
    static inline int GAMECENTER_SEC_REPEAT_PERIOD = 604800;
};

} // namespace casino
