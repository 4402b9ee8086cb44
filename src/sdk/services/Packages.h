#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "sdk/services/PackageSlot.h"

namespace iap {
class IInAppPurchasePackage;
}

namespace sdk {

class Coroutines;
class EnginePreferences;
class FacebookWrapperBase;
class IAuthPackage;
class IClock;
class IEmailPackage;
class ILoginMonitor;
class INetPackage;
class IServicesCommonPackage;
class IUlvassoAnonymousPackage;
class IUlvassoCommonPackage;
class IUlvassoFacebookPackage;
class IUlvassoGooglePlayPackage;
class JsonValue;
class TrackPackage;

namespace remotelog {
class LogServicePackage;
}

namespace analytics {
class AnalyticsPackage;
}

/// Builds the SDK's packages, and holds the slots through which the app reaches them: `Packages::Net->WebClient()`.
/// Main thread only.
class Packages : public platform::Component {
public:
    /// Builds everything, the first time. QorvexConstants::AppId and Data::fbAppId must be set before.
    static platform::Ref<Packages> Initialize();
    static platform::Ref<Packages> Initialize(const platform::OrderedMap<std::string, JsonValue>& qdkConfig);
    static platform::Ref<Packages> Singleton() { return Initialize(); }

    virtual std::shared_ptr<IClock> Clock();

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
    static inline PackageSlot<analytics::AnalyticsPackage> Analytics;
    static inline PackageSlot<remotelog::LogServicePackage> LogService;
    static inline PackageSlot<EnginePreferences> EnginePrefs;

    /// The purchases' state as the game's economy knows it, NewEconomyManager::PurchasesEnabled(), FirstLoad() and
    /// isPurchaseInProgress(). The economy defines these (store/NewEconomyManager.cpp), so a program without it does
    /// not link.
    static bool PaymentsManagerEnabled();
    static bool PaymentsFirstLoad();
    static bool PaymentsPurchaseInProgress();

protected:
    void onCreate() override;

private:
    struct Parts;
    std::shared_ptr<Parts> parts;
};

} // namespace sdk
