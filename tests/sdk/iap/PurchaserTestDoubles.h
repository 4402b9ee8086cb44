#pragma once

#include "platform/base/DataNode.h"
#include "platform/device/StoreBilling.h"
#include "platform/scene/Component.h"
#include "sdk/iap/CatalogSerializerBase.h"
#include "sdk/iap/CatalogServiceBase.h"
#include "sdk/iap/StoreBase.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/tracking/TrackServiceJson.h"
#include "tests/sdk/iap/IapTestDoubles.h"

#include <functional>

namespace iap {

/// Keeps the purchase library's counts, each as "kingdom/phylum/class/family/genus @attribute".
class RecordingTrackService : public sdk::TrackServiceJson {
public:
    // The base gets null for both its arguments. Counts never reach it, because LogCount is
    // overridden without calling it.
    RecordingTrackService()
        : TrackServiceJson(nullptr, nullptr)
    {
    }

    sdk::Task<sdk::Result<>> LogCount(sdk::TrackText counter, std::optional<int> value, sdk::OptionalTaxonomy taxonomy,
        sdk::TrackText attribute, std::optional<bool>, std::optional<double>, std::optional<sdk::DateTime>) override
    {
        std::string text;
        if (taxonomy) {
            // A missing level leaves its place empty: kingdom "a" and class "c" build up to
            // "a//c//". A missing kingdom leaves no mark, because the slash is added only once
            // there is some text, so phylum "p" alone gives "p".
            for (const auto& level :
                {taxonomy->Kingdom, taxonomy->Phylum, taxonomy->Class, taxonomy->Family, taxonomy->Genus})
                text += (text.empty() ? "" : "/") + level.value_or("");
            // Cuts the slashes left by missing levels at the end, so "a//c//" becomes "a//c" and
            // tests need not spell out unused levels.
            while (!text.empty() && text.back() == '/')
                text.pop_back();
        }
        // The space is added even when there is no taxonomy, so such a count begins with a blank:
        // " @x".
        if (attribute && !attribute->empty())
            text += " @" + *attribute;
        counts.push_back(text);
        return sdk::Tasks::FromResult(sdk::Result<>::Success());
    }

    /// The counts that begin so.
    std::vector<std::string> startingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& count : counts) {
            if (count.starts_with(prefix))
                found.push_back(count);
        }
        return found;
    }

    std::vector<std::string> counts;
};

/// The payments back end with a risk screen, a failure report and a purchase history that a test sets.
class PaymentsBackEnd : public ScriptedPaymentsService {
public:
    // Receipts are accepted unless a test sets another verdict.
    PaymentsBackEnd() { verdict = sdk::JsonObject{{"status", true}}; }

    sdk::Task<InAppPurchaseServiceResult> Screen(const std::shared_ptr<const PurchasableItem>& item) override
    {
        // A missing item is noted as an empty id, so the screening still counts.
        screened.push_back(item ? item->ProductId : "");
        // The function is called anew for each screening, so a test can return a task that it
        // finishes later, or vary the answer. When it is unset, a default result comes back at
        // once.
        return screenAnswer ? screenAnswer() : sdk::Tasks::FromResult(InAppPurchaseServiceResult());
    }
    sdk::Task<> Failed(const std::shared_ptr<const Transaction>& transaction) override
    {
        reportedFailures.push_back(transaction->ProductId);
        return sdk::Tasks::CompletedTask();
    }
    // The page arguments are ignored: whichever page is asked for, the same history comes back.
    sdk::Task<InAppPurchaseServiceResult> FetchTransactionHistory(int, int) override
    {
        return sdk::Tasks::FromResult(history);
    }

    std::function<sdk::Task<InAppPurchaseServiceResult>()> screenAnswer;
    std::vector<std::string> screened;
    std::vector<std::string> reportedFailures;
    InAppPurchaseServiceResult history;
};

/// A payments catalog whose answer a test sets; a pending one waits for `pending`.
class FixedCatalog : public CatalogServiceBase {
public:
    sdk::Task<FetchCatalogProductsResult> FetchProducts() override
    {
        // Counted before the answer is chosen, so waiting and failing requests are included.
        ++requests;
        // A pending answer wins over `fault` when both are set.
        if (pending)
            return pending->Task();
        // The failure travels inside the task and is not thrown from this call, as with a request
        // that fails on its way.
        if (fault)
            return sdk::Tasks::FromException<FetchCatalogProductsResult>(sdk::Exception("no catalog today"));
        return sdk::Tasks::FromResult(FetchCatalogProductsResult(products, timestamp));
    }

    platform::List<CatalogProduct> products;
    platform::DateTime timestamp = platform::DateTime(2026, 1, 2);
    std::optional<sdk::TaskCompletionSource<FetchCatalogProductsResult>> pending;
    bool fault = false;
    int requests = 0;
};

/// The catalog cache in memory.
class MemoryCatalogSerializer : public CatalogSerializerBase {
public:
    sdk::Result<CachedCatalog, CatalogSerializerError> Load() override
    {
        // An empty cache is reported as an error, not as a catalog without products.
        if (!cached)
            return sdk::Result<CachedCatalog, CatalogSerializerError>::Error(CatalogSerializerError::NoCacheFound);
        return sdk::Result<CachedCatalog, CatalogSerializerError>::Success(*cached);
    }
    sdk::Result<> Save(const CachedCatalog& catalog) override
    {
        // Replaces the whole cached catalog, so the next Load returns what was saved last. A test
        // can also set the field itself to start with a filled cache.
        cached = catalog;
        return sdk::Result<>::Success();
    }

    std::optional<CachedCatalog> cached;
};

/// A retry queue that only notes what it is told.
class RecordingQueue : public TransactionQueueBase {
public:
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    void Enqueue(const std::shared_ptr<Transaction>& transaction) override { queued.push_back(transaction); }
    // Does nothing, so queued transactions stay in `queued` for the test to look at and are never
    // retried.
    void Process() override {}

    int starts = 0;
    int stops = 0;
    std::vector<std::shared_ptr<Transaction>> queued;
};

/// Stands where the app's native message receiver would, and hands the store's replies to the store under test.
class StoreReplies : public platform::Component {
public:
    static void describe(platform::Description<StoreReplies>& type);

    void initialized(std::string text) { store->OnInitializationCallback(text); }
    void products(std::string text) { store->OnGetProductsCallback(text); }
    void purchased(std::string text) { store->OnPurchaseCallback(text); }
    void restored(std::string text) { store->OnRestorePurchaseCallback(text); }

    // Has to be set before the first reply, as the four methods above use it unchecked. They pass
    // the text on unchanged.
    std::shared_ptr<StoreBase> store;
};

/// A catalog product with the fields that the library reads.
inline CatalogProduct catalogProduct(const std::string& id, const std::string& productId, const char* usd = "4.99")
{
    // The name repeats the id, and fields not set here keep their defaults. `usd` has to be
    // decimal text, such as "9.99".
    CatalogProduct product;
    product.Id = id;
    product.Name = id;
    product.ProductId = productId;
    product.UsdAmount = sdk::Decimal::parse(usd);
    return product;
}

} // namespace iap
