#pragma once

#include "sdk/iap/StoreBase.h"
#include "sdk/tasks/TaskLock.h"

#include <optional>

namespace platform {
class NativeObject;
}

namespace sdk {
class ITrackService;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class InAppPurchaser;
class PurchaseRequests;
class TransactionFactory;
class TransactionQueueBase;
struct InAppPurchaseSettings;

/// The bridge to the billing plug-in of the store that some devices' maker runs. It is ready at once, asks for
/// products in batches of a hundred, one fetch after another, and names each purchase by its receipt.
class AmazonStore : public StoreBase {
public:
    AmazonStore(std::weak_ptr<InAppPurchaser> inAppPurchaser, const InAppPurchaseSettings& settings,
        std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
        std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
        std::shared_ptr<sdk::ITrackService> trackService);

    sdk::Task<sdk::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override {}
    sdk::Task<FetchStoreProductsResult> FetchProducts(std::vector<std::string> productIds) override;
    void Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest) override;
    void RestorePurchases() override;
    void FinishPurchase(std::shared_ptr<Transaction> transaction) override;
    void OnResume() override;

    void OnInitializationCallback(const std::string& response) override;
    void OnGetProductsCallback(const std::string& response) override;
    void OnPurchaseCallback(const std::string& response) override;
    void OnRestorePurchaseCallback(const std::string& response) override {}

    /// The store said that it runs in its test mode.
    bool isSandbox() const { return sandboxMode; }

private:
    sdk::Task<sdk::Result<>> NativeFetchProducts(const std::vector<std::string>& productIds);
    FetchStoreProductsResult ConvertProducts() const;
    void getPurchases(bool reset) const;
    void handlePurchase(const std::string& response, std::optional<std::string>& productId, std::string& requestId);

    std::weak_ptr<InAppPurchaser> inAppPurchaser;
    std::shared_ptr<sdk::ITrackService> trackService;
    std::optional<sdk::TaskCompletionSource<sdk::Result<>>> nativeFetchProductsCompletionSource;
    std::vector<std::string> productsResponse;
    std::shared_ptr<TransactionFactory> transactionFactory;
    std::shared_ptr<PurchaseRequests> purchaseRequests;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<TransactionQueueBase> transactionQueue;
    bool sandboxMode = false;
    std::shared_ptr<platform::NativeObject> billingService;
    int totalBatches = 0;
    int batchesProcessed = 0;
    int maxSkuRequest = 100;
    sdk::TaskLock fetchProductsLock;
};

} // namespace iap
