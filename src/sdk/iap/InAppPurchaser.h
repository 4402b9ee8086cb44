#pragma once

#include "sdk/iap/InAppPurchaserBase.h"
#include "sdk/tasks/Cancellation.h"
#include "sdk/util/Result.h"

#include <optional>

namespace sdk {
class ExceptionPtr;
class ITrackService;
struct Taxonomy;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

class CatalogSerializerBase;
class CatalogServiceBase;
class InAppPurchaseServiceBase;
class PurchaseRequests;
class StoreBase;
class StoreProduct;
class TransactionFactory;
class TransactionQueueBase;
struct CachedCatalog;
struct CatalogProduct;
struct InAppPurchaseSettings;
template <typename T>
class RetryHelper;

/// The core of the purchase library: it keeps the catalog as the game sees it, starts the device's store and keeps
/// trying until it is up, buys through the store after the risk screen, and tells the outcomes. There is one for a
/// run, made through one of the Create functions; the app reaches it through the facade.
class InAppPurchaser : public InAppPurchaserBase, public std::enable_shared_from_this<InAppPurchaser> {
public:
    static constexpr const char* defaultCatalogDirectory = "IAP";
    static constexpr const char* ISO8601_DATE_FORMAT = "yyyy-MM-dd'T'HH:mm:ss'Z'";

    struct Collaborators {
        std::shared_ptr<CatalogServiceBase> catalogService;
        std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService;
        std::shared_ptr<sdk::ITrackService> trackService;
        std::shared_ptr<InAppPurchaseSettings> settings;
        std::shared_ptr<TransactionQueueBase> transactionQueue;
        std::shared_ptr<sdk::remotelog::ILogService> logService;
        std::shared_ptr<CatalogSerializerBase> catalogSerializer;
    };

    /// Starts the store and the first product fetch at once; nothing else has to be called first.
    static std::shared_ptr<InAppPurchaser> Create(Collaborators parts, std::optional<CachedCatalog> initialCatalog);
    /// With the built-in catalog of the resource folder, which the package names.
    static std::shared_ptr<InAppPurchaser> CreateWithCatalogFromFile(Collaborators parts, const std::string& directory);
    static std::shared_ptr<InAppPurchaser> CreateWithCatalogJSON(Collaborators parts, const std::string& catalogJson);

    /// Use Create: the rest of the start needs the purchaser to be shared already.
    InAppPurchaser(Collaborators parts, const std::optional<CachedCatalog>& initialCatalog);
    ~InAppPurchaser() override;

    std::shared_ptr<StoreBase> Store() const { return store; }
    /// The purchases asked for and not yet finished.
    std::shared_ptr<PurchaseRequests> PendingRequests() const { return purchaseRequests; }

    PurchasableItemList PurchasableItems() const override { return purchasableItems; }
    void SetPurchasableItems(PurchasableItemList items) override { purchasableItems = std::move(items); }
    PurchasableItemMap PurchasableItemsById() const override { return purchasableItemsById; }
    void SetPurchasableItemsById(PurchasableItemMap items) override { purchasableItemsById = std::move(items); }
    PurchasableItemMap PurchasableItemsByProductId() const override { return purchasableItemsByProductId; }
    void SetPurchasableItemsByProductId(PurchasableItemMap items) override
    {
        purchasableItemsByProductId = std::move(items);
    }
    bool IsInitialized() const override { return isInitialized; }
    void SetIsInitialized(bool initialized) override { isInitialized = initialized; }

    /// Kept for old callers: the start happens at construction, and this only gives the current items.
    sdk::Task<InitializationResult> Initialize() override;
    void Dispose() override;
    void OnResume() override;

    /// While one fetch runs, every call gets that same task.
    sdk::Task<FetchProductsResult> FetchProducts() override;

    using InAppPurchaserBase::Purchase;
    /// Ends once the risk screen's answer has been handled; the outcome comes as an event.
    sdk::Task<> Purchase(std::shared_ptr<PurchaseRequest> request) override;
    /// Acknowledges the purchase to the store and forgets its pending request; the effects follow later.
    void FinishTransaction(std::shared_ptr<Transaction> transaction) override;

    void RestorePurchases() override;
    sdk::Task<FetchTransactionHistoryResult> FetchTransactionHistory(TransactionHistoryRequest request) override;

    // The outcome events, raised by the transactions, the stores and the purchase start.
    virtual void OnPurchaseCompletedEvent(const std::shared_ptr<Transaction>& transaction);
    virtual void OnPurchaseFailedEvent(const std::shared_ptr<Transaction>& transaction);
    virtual void OnPurchaseCancelledEvent(const std::shared_ptr<Transaction>& transaction);
    virtual void OnPurchasePendingApprovalEvent(const std::shared_ptr<Transaction>& transaction);
    /// The message only reaches the count.
    virtual void OnPurchaseWarningEvent(const std::shared_ptr<Transaction>& transaction, const std::string& message);
    virtual void OnPurchaseRestoredEvent(bool status);

    /// Numbers the catalog refreshes of the whole run, from 0.
    static int32_t refreshCount;

protected:
    /// For test doubles that only stand in for the catalog or the events: it has no store and starts nothing.
    InAppPurchaser() = default;

private:
    void start();
    sdk::Task<sdk::Result<>> attemptStoreInitialization();
    void endStoreInitialization(const sdk::Task<sdk::Result<>>& ended);
    void PopulateCatalog(const CachedCatalog& catalog);

    sdk::Task<FetchProductsResult> fetchFromCatalog(const sdk::TaskBase& catalogTask);
    sdk::Task<FetchProductsResult> StoreFetchProducts(platform::List<CatalogProduct> catalogProducts);
    FetchProductsResult storeProductsArrived(
        const platform::List<CatalogProduct>& catalogProducts, const sdk::TaskBase& storeTask);
    void PopulateCatalogFromProducts(const platform::List<CatalogProduct>& catalogProducts,
        const platform::OrderedMap<std::string, std::shared_ptr<const StoreProduct>>& storeProductMap);
    void KickOffCatalogRefresh();
    static std::string ProductToId(const CatalogProduct& catalogProduct);

    void screened(const std::shared_ptr<PurchaseRequest>& request, const sdk::TaskBase& screenTask);
    bool isRiskRejected(const std::shared_ptr<PurchaseRequest>& request, const sdk::TaskBase& screenTask);
    void recordAndBuy(std::shared_ptr<PurchaseRequest> request);
    std::shared_ptr<Transaction> failedTransaction(const PurchaseRequest& request, int error, std::string message);

    /// Waits for the store's start, which may have ended either way; the task is cancelled after StoreInitTimeout.
    sdk::Task<> storeInitWait() const;
    double storeInitTimeoutSeconds() const;

    using Raise = std::function<void()>;
    void raiseOutcome(const Raise& raise, const std::string& code, const std::string& message,
        const std::optional<std::string>& productId = {});
    void count(const sdk::Taxonomy& taxonomy, const std::optional<std::string>& attribute = {}) const;
    void remoteLog(const std::string& level, sdk::StringMap entry) const;
    void remoteLogException(const std::string& level, sdk::StringMap entry, const sdk::ExceptionPtr& error) const;

    std::shared_ptr<StoreBase> store;
    std::shared_ptr<sdk::ITrackService> trackService;
    std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService;
    std::shared_ptr<CatalogServiceBase> catalogService;
    std::shared_ptr<TransactionFactory> transactionFactory;
    std::shared_ptr<PurchaseRequests> purchaseRequests;
    std::shared_ptr<InAppPurchaseSettings> settings;
    std::shared_ptr<TransactionQueueBase> transactionQueue;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<CatalogSerializerBase> catalogSerializer;
    sdk::Task<> storeInitTask;
    std::shared_ptr<RetryHelper<sdk::Result<>>> storeInitRetryer;
    std::optional<sdk::Task<FetchProductsResult>> fetchProductsTask;
    std::optional<sdk::CancellationTokenSource> refreshCancelSource;
    PurchasableItemList purchasableItems;
    PurchasableItemMap purchasableItemsById;
    PurchasableItemMap purchasableItemsByProductId;
    bool isInitialized = false;
};

} // namespace iap
