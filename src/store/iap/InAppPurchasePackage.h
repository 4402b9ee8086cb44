#pragma once

#include "store/iap/IInAppPurchase.h"
#include "store/iap/InAppPurchaseSettings.h"

#include <memory>
#include <string>
#include <utility>

namespace sdk {
class ICoroutinesPackage;
class IDeviceInfoDetector;
class INetPackage;
class IPreferences;
class IServicesCommonPackage;
class ITrackPackage;
struct ServicesSettings;
} // namespace sdk

// TODO(purchases): the purchase library is not built yet, so the package offers nothing.
namespace iap {

/// The bridge to the device's store.
class IStore {
public:
    void OnInitializationCallback(const std::string& message) {}
    void OnGetProductsCallback(const std::string& message) {}
    void OnPurchaseCallback(const std::string& message) {}
    void OnRestorePurchaseCallback(const std::string& message) {}
};

/// Carries purchases out.
class InAppPurchaser {
public:
    virtual ~InAppPurchaser() = default;
    std::shared_ptr<IStore> Store() const { return nullptr; }

    // TODO(purchases): the purchaser's catalog and its outcome events are not built; it offers nothing and hears
    // nothing yet.
    virtual PurchasableItemMap PurchasableItemsByProductId() const { return {}; }
    virtual void OnPurchaseCompletedEvent(const std::shared_ptr<Transaction>& transaction) {}
    virtual void OnPurchaseFailedEvent(const std::shared_ptr<Transaction>& transaction) {}
    virtual void OnPurchaseCancelledEvent(const std::shared_ptr<Transaction>& transaction) {}
    virtual void OnPurchasePendingApprovalEvent(const std::shared_ptr<Transaction>& transaction) {}
    virtual void OnPurchaseWarningEvent(const std::shared_ptr<Transaction>& transaction, const std::string& message) {}
};

/// What the SDK bootstrap publishes: the facade that the game buys through, and the settings it was built with.
class IInAppPurchasePackage {
public:
    virtual ~IInAppPurchasePackage() = default;

    virtual std::shared_ptr<IInAppPurchase> InAppPurchase() const = 0;
    virtual std::shared_ptr<InAppPurchaseSettings> Settings() const = 0;
};

/// The purchase library's package.
class InAppPurchasePackage : public IInAppPurchasePackage {
public:
    InAppPurchasePackage(const sdk::INetPackage& net, const sdk::IServicesCommonPackage& servicesCommon,
        const sdk::ITrackPackage& track, const sdk::ICoroutinesPackage& coroutines,
        std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
        std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences)
        : settings(std::move(settings))
    {
    }

    std::shared_ptr<IInAppPurchase> InAppPurchase() const override { return nullptr; }
    std::shared_ptr<InAppPurchaseSettings> Settings() const override { return settings; }

    static std::shared_ptr<InAppPurchasePackage> instance() { return nullptr; }
    std::shared_ptr<iap::InAppPurchaser> InAppPurchaser() const { return nullptr; }

private:
    std::shared_ptr<InAppPurchaseSettings> settings;
};

} // namespace iap
