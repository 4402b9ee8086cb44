#include "sdk/iap/TransactionFactory.h"

#include "sdk/iap/AmazonStore.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/Transaction.h"

namespace iap {

TransactionFactory::TransactionFactory(std::weak_ptr<InAppPurchaser> inAppPurchaser,
    std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<InAppPurchaseServiceBase> service,
    std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
    std::shared_ptr<sdk::ITrackService> trackService,
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings)
    : transactionQueue(std::move(transactionQueue))
    , inAppPurchaser(std::move(inAppPurchaser))
    , inAppPurchaseSettings(std::move(inAppPurchaseSettings))
    , service(std::move(service))
    , purchaseRequests(std::move(purchaseRequests))
    , logService(std::move(logService))
    , trackService(std::move(trackService))
{
}

std::shared_ptr<Transaction> TransactionFactory::CreateTransaction() const
{
    const auto purchaser = inAppPurchaser.lock();
    const bool amazon = purchaser && std::dynamic_pointer_cast<AmazonStore>(purchaser->Store());
    if (amazon) {
        return std::make_shared<AmazonTransaction>(
            transactionQueue, inAppPurchaser, service, trackService, purchaseRequests, logService);
    }
    return std::make_shared<GooglePlayTransaction>(
        transactionQueue, inAppPurchaser, service, trackService, purchaseRequests, logService);
}

} // namespace iap
