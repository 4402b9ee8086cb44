#pragma once

#include "sdk/iap/IInAppPurchase.h"
#include "sdk/iap/InAppPurchaseSettings.h"

#include <memory>

namespace sdk {
class ICoroutinesPackage;
class IDeviceInfoDetector;
class INetPackage;
class IPreferences;
class IServicesCommonPackage;
class ITrackPackage;
struct ServicesSettings;
namespace remotelog {
class ILogService;
class ILogServicePackage;
} // namespace remotelog
} // namespace sdk

namespace iap {

class InAppPurchase;
class InAppPurchaser;
class InAppPurchaserBase;

/// What the SDK bootstrap publishes: the facade that the game buys through, and the settings it was built with.
class IInAppPurchasePackage {
public:
    virtual ~IInAppPurchasePackage() = default;

    virtual std::shared_ptr<IInAppPurchase> InAppPurchase() const = 0;
    virtual std::shared_ptr<InAppPurchaseSettings> Settings() const = 0;
    virtual void Dispose() = 0;
};

/// The package's parts that a subclass may replace.
class InAppPurchasePackageBase : public IInAppPurchasePackage {
public:
    virtual std::shared_ptr<InAppPurchaserBase> InAppPurchaser() const = 0;
    virtual void SetInAppPurchaser(std::shared_ptr<InAppPurchaserBase> purchaser) = 0;
    virtual void SetSettings(std::shared_ptr<InAppPurchaseSettings> settings) = 0;
};

/// Builds the purchase library once at start-up, in the order its parts need one another: catalog, payments client,
/// retry queue, catalog cache, purchaser and facade.
class InAppPurchasePackage : public InAppPurchasePackageBase {
public:
    /// The stored settings are not used.
    InAppPurchasePackage(const sdk::INetPackage& net, const sdk::IServicesCommonPackage& servicesCommon,
        const sdk::ITrackPackage& track, const sdk::remotelog::ILogServicePackage& logServicePackage,
        std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
        std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences);
    /// The form the app's bootstrap uses: the package makes its own log service.
    InAppPurchasePackage(const sdk::INetPackage& net, const sdk::IServicesCommonPackage& servicesCommon,
        const sdk::ITrackPackage& track, const sdk::ICoroutinesPackage& coroutines,
        std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
        std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences);
    InAppPurchasePackage(const sdk::INetPackage& net, const sdk::IServicesCommonPackage& servicesCommon,
        const sdk::ITrackPackage& track, std::shared_ptr<sdk::remotelog::ILogService> logService,
        std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
        std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences);
    ~InAppPurchasePackage() override;

    /// The package built last, until it is disposed of.
    static InAppPurchasePackage* instance();

    std::shared_ptr<IInAppPurchase> InAppPurchase() const override;
    std::shared_ptr<InAppPurchaseSettings> Settings() const override { return settings; }
    std::shared_ptr<InAppPurchaserBase> InAppPurchaser() const override;
    void SetInAppPurchaser(std::shared_ptr<InAppPurchaserBase> purchaser) override;
    void SetSettings(std::shared_ptr<InAppPurchaseSettings> newSettings) override { settings = std::move(newSettings); }
    /// Only the static instance is forgotten: the purchaser lives on.
    void Dispose() override;

    /// The purchaser as built here, with its store.
    std::shared_ptr<iap::InAppPurchaser> Purchaser() const { return purchaser; }

private:
    std::shared_ptr<iap::InAppPurchase> inAppPurchase;
    std::shared_ptr<iap::InAppPurchaser> purchaser;
    std::shared_ptr<InAppPurchaserBase> inAppPurchaser;
    std::shared_ptr<InAppPurchaseSettings> settings;
};

} // namespace iap
