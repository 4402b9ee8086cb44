#pragma once

#include <memory>
#include <string>

// TODO(purchases): the purchase library is not built yet, so there is never a package.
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
    std::shared_ptr<IStore> Store() const { return nullptr; }
};

/// The purchase library's package.
class InAppPurchasePackage {
public:
    static std::shared_ptr<InAppPurchasePackage> instance() { return nullptr; }
    std::shared_ptr<iap::InAppPurchaser> InAppPurchaser() const { return nullptr; }
};

} // namespace iap
