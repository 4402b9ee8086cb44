/*
 * Builds the catalog in two steps: the product list comes from the catalog service, then the store
 * is asked for its details of those products. The steps are chained tasks that hold the purchaser
 * weakly, so each one ends early with a failure once the purchaser is gone. If the catalog fails,
 * the views stay untouched; if only the store fails, the new list is still used, with store
 * details carried over from the earlier items. Every path that ends with a living purchaser starts
 * a delay for the next refresh, which runs the same fetch again.
 */
#include "sdk/iap/InAppPurchaser.h"

#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "sdk/iap/CatalogSerializerBase.h"
#include "sdk/iap/CatalogServiceBase.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/RetryHelper.h"
#include "sdk/iap/StoreBase.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/tasks/Delay.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

// The product fetch: the payments catalog, the store's details of its products, and the refresh that repeats it.

namespace iap {

namespace {

using Log = sdk::Log<InAppPurchaser>;

} // namespace

sdk::Task<FetchProductsResult> InAppPurchaser::FetchProducts()
{
    // Joining the running task keeps two fetches from replacing the views in turn. A completed
    // task is not reused, so a later call fetches anew.
    if (fetchProductsTask && !fetchProductsTask->IsCompleted())
        return *fetchProductsTask;
    // A source here means that a refresh delay is waiting; left alone, it would start another
    // fetch soon after this one. The source is moved out of the member before Cancel, because the
    // delay's callback resets the member and would destroy the source during its own call if it
    // ran inside Cancel.
    if (refreshCancelSource) {
        Log::Info("Canceling future request to refresh the catalog -- we are updating now.");
        std::exchange(refreshCancelSource, std::nullopt)->Cancel();
    }
    count({"get_products", "started"});
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    const sdk::Task<FetchProductsResult> fetch =
        catalogService->FetchProducts().Callback([self](const sdk::TaskBase& catalogTask) {
            const auto purchaser = self.lock();
            return purchaser ? purchaser->fetchFromCatalog(catalogTask)
                             : sdk::Tasks::FromResult(FetchProductsResult(FetchProductsError::FetchCatalogFailed, {}));
        });
    // The stored task covers both the catalog and the store step, so callers that join it get the
    // finished result and not just the catalog's.
    fetchProductsTask = fetch;
    return fetch;
}

// Result is read only after fault and cancellation are ruled out. The three failing cases differ
// in what they count and log, then share the end of the method. The successful case returns early,
// because the store step starts the refresh delay itself.
sdk::Task<FetchProductsResult> InAppPurchaser::fetchFromCatalog(const sdk::TaskBase& catalogTask)
{
    const sdk::Task<FetchCatalogProductsResult> catalog(catalogTask);
    if (catalog.IsFaulted()) {
        const sdk::ExceptionPtr error = sdk::firstInnerError(catalog);
        count({"get_products", "failed", "catalog_products_exception", error.Message()});
        Log::Error("Error occured fetching catalog products. Message={0}", error, error.Message());
        remoteLogException("error", {{"code", "catalog_products_failed"}}, error);
    } else if (catalog.IsCanceled()) {
        count({"get_products", "failed", "catalog_products_canceled"});
        Log::Error("Fetch products from the catalog service canceled.");
        remoteLog("error", {{"code", "catalog_products_canceled"}});
    } else if (catalog.Result().IsSuccessful()) {
        return StoreFetchProducts(catalog.Result().CatalogProducts);
    } else {
        const auto error = catalog.Result().ErrorInfo();
        count({"get_products", "failed", "catalog_products_not_found"});
        Log::Error("Error occured fetching catalog products. ErrorInfo={0}", error);
        remoteLog("error",
            {{"code", "catalog_not_found"}, {"os", platform::enumName(sdk::DeviceInfo::Platform())},
                {"form_factor", platform::enumName(sdk::DeviceInfo::FormFactor())},
                {"error", error ? error->ToString() : ""}});
    }
    // The views stay as they were, and the refresh tries again later.
    KickOffCatalogRefresh();
    return sdk::Tasks::FromResult(FetchProductsResult(FetchProductsError::FetchCatalogFailed, {}));
}

// Waits for the store first, since asking it for products needs a store that has started. The
// catalog products are copied into the callbacks, as they must outlive this call.
sdk::Task<FetchProductsResult> InAppPurchaser::StoreFetchProducts(platform::List<CatalogProduct> catalogProducts)
{
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    return storeInitWait().Callback([self, catalogProducts](const sdk::Task<>& waited) {
        const auto purchaser = self.lock();
        if (!purchaser)
            return sdk::Tasks::FromResult(FetchProductsResult(FetchProductsError::FetchCatalogFailed, {}));
        if (waited.IsCanceled() || waited.IsFaulted()) {
            const double seconds = purchaser->storeInitTimeoutSeconds();
            Log::Warn("Timed out after {0}s waiting for store to initialize.  Using catalog listing without store "
                      "information.",
                seconds);
            purchaser->remoteLog("warn", {{"code", "store_init_timed_out"}, {"timeout", platform::toText(seconds)}});
            purchaser->count(
                {"get_products", "failed", "store_init_timed_out", std::to_string(catalogProducts.count())});
            // With an empty map no product finds fresh store data, so each one falls back to the
            // details of its earlier item, if there is one. The fetch then ends with items and not
            // with an error, although the count says failed.
            purchaser->PopulateCatalogFromProducts(catalogProducts, {});
            purchaser->KickOffCatalogRefresh();
            return sdk::Tasks::FromResult(FetchProductsResult(purchaser->PurchasableItems()));
        }

        std::vector<std::string> productIds;
        for (const CatalogProduct& product : catalogProducts)
            productIds.push_back(ProductToId(product));
        const InAppPurchaseSettings& settings = *purchaser->settings;
        // The retries can go on for a while, so they hold the store weakly and do not keep it
        // alive.
        const std::weak_ptr<StoreBase> store = purchaser->store;
        const auto retryer = std::make_shared<RetryHelper<FetchStoreProductsResult>>(
            [store, productIds] {
                const auto storeNow = store.lock();
                // A store that is gone is answered like an empty response, so the caller gets an
                // ordinary failed result and no exception.
                return storeNow
                    ? storeNow->FetchProducts(productIds)
                    : sdk::Tasks::FromResult(FetchStoreProductsResult(FetchStoreProductsError::EmptyResponse));
            },
            "iap.InAppPurchaser.StoreFetchProducts", settings.StoreCatalogMaxRetries,
            settings.StoreCatalogRetryInitialDelay, settings.StoreCatalogRetryIntervalMultiplier,
            settings.StoreCatalogMaxRetryDelay, &Log::Instance());
        return retryer->RunTask().Callback([self, catalogProducts](const sdk::TaskBase& storeTask) {
            const auto purchaserNow = self.lock();
            return purchaserNow ? purchaserNow->storeProductsArrived(catalogProducts, storeTask)
                                : FetchProductsResult(FetchProductsError::FetchCatalogFailed, {});
        });
    });
}

// Ends the fetch with the current items whatever the store answered: a fault, a cancellation or an
// error result only leaves the map empty. The catalog's product list is therefore taken over even
// when the store gives nothing.
FetchProductsResult InAppPurchaser::storeProductsArrived(
    const platform::List<CatalogProduct>& catalogProducts, const sdk::TaskBase& storeTask)
{
    const sdk::Task<FetchStoreProductsResult> answer(storeTask);
    platform::OrderedMap<std::string, std::shared_ptr<const StoreProduct>> storeProductMap;
    if (answer.IsFaulted()) {
        const sdk::ExceptionPtr error = sdk::firstInnerError(answer);
        count({"get_products", "failed", "store_products_exception", error.Message()});
        Log::Error("Error ocurred fetching store products. Message={0}", error, error.Message());
        remoteLogException("error", {{"code", "store_products_failed"}}, error);
    } else if (answer.IsCanceled()) {
        count({"get_products", "failed", "store_products_canceled"});
        Log::Error("Fetching store products canceled.");
        remoteLog("error", {{"code", "store_products_failed"}});
    } else if (answer.Result().IsSuccessful()) {
        for (const auto& product : answer.Result().StoreProducts) {
            // The first product with an id wins. If the store sends "gems" twice, the first is
            // kept and the second is only logged.
            if (storeProductMap.contains(product->ProductId)) {
                remoteLog("warn", {{"code", "duplicate_store_products"}, {"product_id", product->ProductId}});
                Log::Error("Items should not have the same product_id. Your game is incorrectly configured with the "
                           "item {0}",
                    product->ProductId);
            } else {
                storeProductMap.set(product->ProductId, product);
            }
        }
    } else {
        const auto error = answer.Result().ErrorInfo();
        const std::string errorText = error ? error->ToString() : "";
        count({"get_products", "failed", "store_products_exception", errorText});
        remoteLog("error", {{"code", "get_products_failed"}, {"error", errorText}});
    }
    // Without the store's answer the items keep the store details of the last catalog.
    PopulateCatalogFromProducts(catalogProducts, storeProductMap);
    KickOffCatalogRefresh();
    return FetchProductsResult(PurchasableItems());
}

// Builds a new item for every catalog product and then replaces the catalog as a whole. Products
// that only the store knows are ignored, and items missing from the new list are not carried over.
// With three products, one answered by the store and another with details from its earlier item,
// the count reads "3", "1", "2": products, found now, with store data at all.
void InAppPurchaser::PopulateCatalogFromProducts(const platform::List<CatalogProduct>& catalogProducts,
    const platform::OrderedMap<std::string, std::shared_ptr<const StoreProduct>>& storeProductMap)
{
    // The catalog is stamped with local time, not UTC.
    CachedCatalog catalog{{}, platform::Time::utcNow().toLocalTime()};
    int found = 0;
    int withStoreData = 0;
    for (const CatalogProduct& product : catalogProducts) {
        std::shared_ptr<const StoreProduct> storeProduct = storeProductMap.valueOr(product.ProductId);
        if (storeProduct) {
            ++found;
            // Fresh details come first; the earlier item is looked up only when the store sent
            // nothing for this product.
            ++withStoreData;
        } else if (const PurchasableItemPtr previous = purchasableItemsByProductId.valueOr(product.ProductId)) {
            // The view still holds the last catalog here, because PopulateCatalog runs after the
            // loop. Calling it sooner would lose the details that are being carried over.
            storeProduct = previous->StoreInfo;
            if (storeProduct)
                ++withStoreData;
        }
        catalog.Items.push_back(std::make_shared<PurchasableItem>(product, storeProduct));
    }
    count({"get_products", "succeed", std::to_string(catalogProducts.count()), std::to_string(found),
        std::to_string(withStoreData)});
    PopulateCatalog(catalog);
}

// Starts one delay and returns. FetchProducts clears and cancels a waiting delay before it begins,
// and its end leads back here, so the refreshes keep each other going.
void InAppPurchaser::KickOffCatalogRefresh()
{
    const sdk::CancellationTokenSource source;
    // The member keeps the source so that FetchProducts can cancel the delay from outside.
    refreshCancelSource = source;
    // The number only links the start and end of a delay in the log; it is static, so it goes on
    // counting across purchasers.
    const int32_t number = refreshCount++;
    Log::Info("Starting delay for refresh catalog, #{0}", number);
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    // The weak pointer lets the purchaser go away during the delay; the callback then does
    // nothing.
    sdk::Tasks::Delay(settings->RefreshCatalogDelay, source.Token()).Callback([self, number](const sdk::Task<>& delay) {
        const auto purchaser = self.lock();
        if (!purchaser)
            return;
        purchaser->refreshCancelSource.reset();
        Log::Info("Delay ended for refresh catalog #{0}, canceled: {1}", number, delay.IsCanceled() ? "True" : "False");
        // A cancelled delay must not fetch: the fetch that cancelled it is already under way and
        // sets up the next delay when it ends.
        if (delay.IsCanceled())
            return;
        // No new delay is started after a fault, so the refreshes resume with the next call of
        // FetchProducts.
        if (delay.IsFaulted()) {
            Log::Error("Exception while delaying the refresh catalog task.", sdk::firstInnerError(delay));
            return;
        }
        Log::Info("Refreshing catalog after {0}ms.",
            static_cast<int64_t>(purchaser->settings->RefreshCatalogDelay.totalMilliseconds()));
        // If another fetch is running by now, this joins it. Nobody waits for this task, so its
        // errors are logged here.
        purchaser->FetchProducts().LogIfAnyErrors(Log::Instance(), "RefreshCatalog");
    });
}

// This must stay the same id that PopulateCatalogFromProducts looks up in the store's answer; with
// a different one the products would be fetched but never matched.
std::string InAppPurchaser::ProductToId(const CatalogProduct& catalogProduct)
{
    return catalogProduct.ProductId;
}

} // namespace iap
