#pragma once

#include <memory>

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class InAppPurchaser;
class InAppPurchaseServiceBase;
class PurchaseRequests;
class Transaction;
class TransactionQueueBase;
struct InAppPurchaseSettings;

/// Makes the transaction of the store in use, wired to the library.
class TransactionFactory {
public:
    TransactionFactory(std::weak_ptr<InAppPurchaser> inAppPurchaser,
        std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<InAppPurchaseServiceBase> service,
        std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
        std::shared_ptr<sdk::ITrackService> trackService,
        std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings);

    /// An Amazon transaction while the Amazon store runs; a Google Play one otherwise, also before any store runs.
    std::shared_ptr<Transaction> CreateTransaction() const;

private:
    std::shared_ptr<TransactionQueueBase> transactionQueue;
    std::weak_ptr<InAppPurchaser> inAppPurchaser;
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings;
    std::shared_ptr<InAppPurchaseServiceBase> service;
    std::shared_ptr<PurchaseRequests> purchaseRequests;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<sdk::ITrackService> trackService;
};

} // namespace iap
