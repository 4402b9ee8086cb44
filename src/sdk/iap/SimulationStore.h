#pragma once

#include "sdk/iap/StoreBase.h"

namespace iap {

class InAppPurchaseServiceBase;
class InAppPurchaser;
class TransactionFactory;
class TransactionQueueBase;
struct InAppPurchaseSettings;

/// A store without native billing, for callers that build it themselves: its products come from the payments
/// service, and every purchase completes at once, without a receipt to validate.
class SimulationStore : public StoreBase {
public:
    SimulationStore(std::weak_ptr<InAppPurchaser> inAppPurchaser,
        std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
        std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService,
        std::shared_ptr<InAppPurchaseSettings> settings);

    sdk::Task<sdk::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override;
    sdk::Task<FetchStoreProductsResult> FetchProducts(std::vector<std::string> productIds) override;
    /// Raises the completed event directly: nothing is validated or saved, and the pending requests stay as they are.
    void Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest) override;
    void RestorePurchases() override {}
    void FinishPurchase(std::shared_ptr<Transaction> transaction) override {}
    void OnResume() override {}

    void OnInitializationCallback(const std::string& response) override {}
    void OnGetProductsCallback(const std::string& response) override {}
    void OnPurchaseCallback(const std::string& response) override {}
    void OnRestorePurchaseCallback(const std::string& response) override {}

private:
    std::weak_ptr<InAppPurchaser> inAppPurchaser;
    std::shared_ptr<TransactionFactory> transactionFactory;
    std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService;
    std::shared_ptr<InAppPurchaseSettings> settings;
    std::shared_ptr<TransactionQueueBase> transactionQueue;
};

} // namespace iap
