#pragma once

#include "platform/base/List.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/Result.h"

#include <memory>
#include <string>
#include <vector>

namespace sdk {
class Logger;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class FetchStoreProductsResult;
class InAppPurchaser;
class PurchaseRequest;
class StoreProduct;
class Transaction;
class TransactionQueueBase;

/// The bridge to the device's app store, which the purchaser drives: it connects, reads the products' details, starts
/// purchases and consumes them once their goods are granted. The store answers later, as JSON text that the app's
/// native message receiver passes to the callbacks.
class StoreBase {
public:
    virtual ~StoreBase() = default;

    virtual sdk::Task<sdk::Result<>> Initialize() = 0;
    /// Work after a successful start; the real stores ask for what is owned and not yet consumed.
    virtual bool PostInitialize() = 0;
    virtual void Dispose() = 0;
    virtual sdk::Task<FetchStoreProductsResult> FetchProducts(std::vector<std::string> productIds) = 0;
    /// The outcome arrives through OnPurchaseCallback.
    virtual void Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest) = 0;
    virtual void RestorePurchases() = 0;
    virtual void FinishPurchase(std::shared_ptr<Transaction> transaction) = 0;
    virtual void OnResume() = 0;

    virtual void OnInitializationCallback(const std::string& response) = 0;
    virtual void OnGetProductsCallback(const std::string& response) = 0;
    virtual void OnPurchaseCallback(const std::string& response) = 0;
    virtual void OnRestorePurchaseCallback(const std::string& response) = 0;

protected:
    /// Puts a product among the valid ones, or reports it and puts it among the invalid ones.
    static void sortProduct(std::shared_ptr<const StoreProduct> product,
        platform::List<std::shared_ptr<const StoreProduct>>& valid,
        platform::List<std::shared_ptr<const StoreProduct>>& invalid, sdk::Logger& log,
        const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& failureCode);

    /// Saves a transaction of a store reply. One whose save faults is a warning, and goes to the retry queue.
    static void save(const std::shared_ptr<Transaction>& transaction,
        const std::weak_ptr<InAppPurchaser>& inAppPurchaser,
        const std::shared_ptr<TransactionQueueBase>& transactionQueue,
        const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& failureCode);
};

} // namespace iap
