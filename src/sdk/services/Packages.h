#pragma once

#include "sdk/services/PackageSlot.h"

namespace iap {
class IInAppPurchasePackage;
}

namespace sdk {

class AnalyticsPackage;
class Coroutines;
class EnginePreferences;
class FacebookWrapperBase;
class IAuthPackage;
class IEmailPackage;
class ILoginMonitor;
class INetPackage;
class IServicesCommonPackage;
class IUlvassoAnonymousPackage;
class IUlvassoCommonPackage;
class IUlvassoFacebookPackage;
class IUlvassoGooglePlayPackage;
class TrackPackage;

namespace remotelog {
class LogServicePackage;
}

/// The slots through which the app reaches the SDK's packages: `Packages::Net->WebClient()`. Main thread only.
// TODO(sdk services): the composition root, which builds the packages and fills the slots, is missing.
class Packages {
public:
    static inline PackageSlot<sdk::Coroutines> Coroutines;
    static inline PackageSlot<INetPackage> Net;
    static inline PackageSlot<IServicesCommonPackage> ServicesCommon;
    static inline PackageSlot<IAuthPackage> Auth;
    static inline PackageSlot<TrackPackage> Track;
    static inline PackageSlot<IUlvassoCommonPackage> UlvassoCommon;
    static inline PackageSlot<IUlvassoAnonymousPackage> UlvassoAnonymous;
    static inline PackageSlot<IUlvassoFacebookPackage> UlvassoFacebook;
    static inline PackageSlot<IUlvassoGooglePlayPackage> UlvassoGooglePlay;
    static inline PackageSlot<FacebookWrapperBase> FacebookWrapper;
    static inline PackageSlot<IEmailPackage> Email;
    static inline PackageSlot<iap::IInAppPurchasePackage> InAppPurchasePackage;
    static inline PackageSlot<ILoginMonitor> LoginMonitor;
    static inline PackageSlot<AnalyticsPackage> Analytics;
    static inline PackageSlot<remotelog::LogServicePackage> LogService;
    static inline PackageSlot<EnginePreferences> EnginePrefs;

    // TODO(sdk services): ask the purchase manager.
    static bool PaymentsPurchaseInProgress() { return false; }
};

} // namespace sdk
