#include "sdk/iap/InAppPurchaser.h"

#include "platform/device/Device.h"
#include "platform/storage/Resources.h"
#include "sdk/iap/AmazonStore.h"
#include "sdk/iap/CatalogSerializerBase.h"
#include "sdk/iap/CatalogServiceBase.h"
#include "sdk/iap/GooglePlayStore.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/RetryHelper.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

// The purchaser's start: the catalog it begins with, the store and its endless retries, and its lifecycle. The
// product fetch, the purchase and the outcome events each have a source of their own.

namespace iap {

namespace {

using Log = sdk::Log<InAppPurchaser>;

constexpr const char* libraryVersion = "1.12.1";

} // namespace

int32_t InAppPurchaser::refreshCount = 0;

InAppPurchaser::InAppPurchaser(Collaborators parts, const std::optional<CachedCatalog>& initialCatalog)
    : trackService(std::move(parts.trackService))
    , inAppPurchaseService(std::move(parts.inAppPurchaseService))
    , catalogService(std::move(parts.catalogService))
    , settings(std::move(parts.settings))
    , transactionQueue(std::move(parts.transactionQueue))
    , logService(std::move(parts.logService))
    , catalogSerializer(std::move(parts.catalogSerializer))
{
    count({"initialize", "started", libraryVersion, settings->GameVersion});

    const auto cached = catalogSerializer->Load();
    const auto timestampText = [](const CachedCatalog& catalog) { return catalog.CatalogTimestamp.toString(); };
    if (!cached.IsSuccessful()) {
        const auto error = cached.ErrorInfo();
        const bool isMissing = error && error->Error == CatalogSerializerError::NoCacheFound;
        Log::Instance().Log(isMissing ? sdk::LogLevel::Info : sdk::LogLevel::Warn,
            "Could not load catalog from the cache, using the initial catalog instead.  Error: {0}", error);
        if (initialCatalog) {
            count({"initial_catalog", "load", "default_only", timestampText(*initialCatalog)});
            PopulateCatalog(*initialCatalog);
        } else {
            Log::Warn("Starting IAP with no initial catalog.  It is strongly advised that you provide an initial "
                      "catalog.  This avoids errors when granting items when the catalog has not yet been loaded.");
            count({"initial_catalog", "load", "no_catalog"});
            PopulateCatalog(CachedCatalog{{}, platform::DateTime()});
        }
        return;
    }

    const CachedCatalog& fromCache = cached.SuccessValue();
    Log::Trace("Cached catalog loaded successfully.");
    if (initialCatalog && initialCatalog->CatalogTimestamp > fromCache.CatalogTimestamp) {
        Log::Trace("Initial catalog is newer ({0}) than the cached catalog ({1}).  Populating the catalog with the "
                   "initial catalog.",
            timestampText(*initialCatalog), timestampText(fromCache));
        count(
            {"initial_catalog", "load", "default_selected", timestampText(*initialCatalog), timestampText(fromCache)});
        PopulateCatalog(*initialCatalog);
    } else {
        Log::Trace("Populating the catalog with the cached catalog.");
        count({"initial_catalog", "load", "cached_selected", initialCatalog ? timestampText(*initialCatalog) : "<none>",
            timestampText(fromCache)});
        PopulateCatalog(fromCache);
    }
}

InAppPurchaser::~InAppPurchaser() = default;

std::shared_ptr<InAppPurchaser> InAppPurchaser::Create(Collaborators parts, std::optional<CachedCatalog> initialCatalog)
{
    const auto purchaser = std::make_shared<InAppPurchaser>(std::move(parts), initialCatalog);
    purchaser->start();
    return purchaser;
}

void InAppPurchaser::start()
{
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    purchaseRequests = std::make_shared<PurchaseRequests>(self, logService, platform::Device::filesFolder());
    transactionFactory = std::make_shared<TransactionFactory>(
        self, transactionQueue, inAppPurchaseService, purchaseRequests, logService, trackService, settings);
    // The simulation store is for callers that build it themselves; every other choice buys through a real store.
    if (settings->Store() == iap::Store::Amazon)
        store = std::make_shared<AmazonStore>(
            self, *settings, transactionQueue, transactionFactory, purchaseRequests, logService, trackService);
    else
        store = std::make_shared<GooglePlayStore>(
            self, *settings, transactionQueue, transactionFactory, purchaseRequests, logService, trackService);

    storeInitRetryer = std::make_shared<RetryHelper<sdk::Result<>>>(
        [self] {
            const auto purchaser = self.lock();
            return purchaser ? purchaser->attemptStoreInitialization()
                             : sdk::Tasks::FromResult(sdk::Result<>::Error(nullptr, "The purchaser is gone"));
        },
        "iap.InAppPurchaser.InitializeStore", std::numeric_limits<int32_t>::max(), settings->StoreInitRetryInitialDelay,
        settings->StoreInitRetryIntervalMultiplier, settings->StoreInitMaxRetryDelay, &Log::Instance());
    storeInitTask = storeInitRetryer->RunTask().Callback([self](const sdk::Task<sdk::Result<>>& ended) {
        if (const auto purchaser = self.lock())
            purchaser->endStoreInitialization(ended);
    });

    FetchProducts().LogIfAnyErrors(Log::Instance(), "FetchProducts");
    purchaseRequests->Load();
}

sdk::Task<sdk::Result<>> InAppPurchaser::attemptStoreInitialization()
{
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    return store->Initialize().Callback([self](const sdk::Task<sdk::Result<>>& attempt) {
        if (const auto purchaser = self.lock()) {
            const std::string& version = purchaser->settings->GameVersion;
            if (attempt.IsFaulted() || attempt.IsCanceled()) {
                const sdk::ExceptionPtr error =
                    attempt.IsFaulted() ? sdk::firstInnerError(attempt) : sdk::ExceptionPtr();
                purchaser->count(
                    {"initialize", "failed", libraryVersion, version, error ? error.Message() : "cancelled"});
                if (error)
                    purchaser->remoteLogException("warn", {{"code", "initialization_failed"}}, error);
                else
                    purchaser->remoteLog("warn", {{"code", "initialization_failed"}});
            } else if (attempt.Result().IsSuccessful()) {
                purchaser->count({"initialize", "succeed", libraryVersion, version});
                purchaser->store->PostInitialize();
                purchaser->transactionQueue->Start();
            } else {
                const auto error = attempt.Result().ErrorInfo();
                purchaser->count({"initialize", "failed", libraryVersion, version, error ? error->Message : ""});
                purchaser->remoteLog("warn",
                    {{"code", "initialization_failed"}, {"message", "native_plugin_failed"},
                        {"result", attempt.Result().ToString()}});
            }
        }
        return attempt;
    });
}

void InAppPurchaser::endStoreInitialization(const sdk::Task<sdk::Result<>>& ended)
{
    if (!ended.IsFaulted() && !ended.IsCanceled() && ended.Result().IsSuccessful()) {
        SetIsInitialized(true);
        try {
            Initialized.raise();
        } catch (...) {
            Log::Error("Exception in listener for Initialized event.", sdk::ExceptionPtr::current());
        }
        return;
    }
    count({"initialize", "failed", libraryVersion, settings->GameVersion, "Max retries"});
    std::string result = "Canceled";
    if (ended.IsFaulted())
        result = sdk::firstInnerError(ended).ToString();
    else if (!ended.IsCanceled())
        result = ended.Result().ToString();
    remoteLog("error", {{"code", "initialization_failed"}, {"message", "native_plugin_failed"}, {"result", result}});
}

void InAppPurchaser::PopulateCatalog(const CachedCatalog& catalog)
{
    PurchasableItemList items;
    PurchasableItemMap byId;
    PurchasableItemMap byProductId;
    for (const PurchasableItemPtr& item : catalog.Items) {
        if (byId.contains(item->Id)) {
            Log::Warn("Initial catalog contains multiple items with the same ID: {0}.  Skipping all but the first.",
                item->Id);
        } else if (byProductId.contains(item->ProductId)) {
            Log::Warn("Initial catalog contains multiple items with the same product ID: {0}.  Skipping all but the "
                      "first.",
                item->ProductId);
        } else {
            items.push_back(item);
            byId.set(item->Id, item);
            byProductId.set(item->ProductId, item);
        }
    }
    const PurchasableItemList old = purchasableItems;
    SetPurchasableItems(std::move(items));
    SetPurchasableItemsById(std::move(byId));
    SetPurchasableItemsByProductId(std::move(byProductId));
    SetCatalogTimestamp(catalog.CatalogTimestamp);

    const sdk::Result<> saved = catalogSerializer->Save(catalog);
    const bool isSaved = saved.IsSuccessful();
    const std::string errorText = isSaved || !saved.ErrorInfo() ? "" : saved.ErrorInfo()->ToString();
    count({"catalog_cache", "save", isSaved ? "True" : "False", errorText});
    if (!isSaved)
        Log::Warn("Could not save cached catalog.  {0}", errorText);

    if (CatalogUpdated.hasHandlers()) {
        try {
            CatalogUpdated.raise(CatalogEventArgs{old, purchasableItems});
        } catch (...) {
            Log::Error("Exception in catalog updated event listener.", sdk::ExceptionPtr::current());
        }
    }
}

std::shared_ptr<InAppPurchaser> InAppPurchaser::CreateWithCatalogFromFile(
    Collaborators parts, const std::string& directory)
{
    const std::string path = directory + "/" + parts.settings->CatalogFile();
    const std::optional<std::string> text = platform::Resources::read(path);
    if (!text) {
        Log::Warn("Could not load catalog at {0} - no such file.  Make sure this file exists or your build process "
                  "downloads the catalog here.  Continuing initialization with no catalog.",
            path);
        return Create(std::move(parts), std::nullopt);
    }
    if (text->empty()) {
        Log::Warn("Could not load catalog at {0} - file present, but empty.  Make sure this file exists or your build "
                  "process downloads the catalog here.  Continuing initialization with no catalog",
            path);
        return Create(std::move(parts), std::nullopt);
    }
    Log::Info("Loaded catalog at {0} with contents: {1}", path, *text);
    return CreateWithCatalogJSON(std::move(parts), *text);
}

std::shared_ptr<InAppPurchaser> InAppPurchaser::CreateWithCatalogJSON(
    Collaborators parts, const std::string& catalogJson)
{
    const FetchCatalogProductsResult parsed = parts.catalogService->ParseProducts(catalogJson);
    std::optional<CachedCatalog> initialCatalog;
    if (parsed.IsSuccessful()) {
        Log::Info("Found {0} items in the initial catalog JSON.", parsed.CatalogProducts.count());
        CachedCatalog catalog{{}, parsed.CatalogTimestamp};
        for (const CatalogProduct& product : parsed.CatalogProducts)
            catalog.Items.push_back(std::make_shared<PurchasableItem>(product, nullptr));
        initialCatalog = std::move(catalog);
    } else {
        Log::Warn(
            "Attempted to create InAppPurchaser with an initial catalog containing invalid JSON or corrupt data.  "
            "Continuing with no default catalog.  JSON: {0}, Error: {1}",
            catalogJson, parsed.ErrorInfo());
    }
    return Create(std::move(parts), std::move(initialCatalog));
}

sdk::Task<InitializationResult> InAppPurchaser::Initialize()
{
    Log::LogOnce(sdk::LogLevel::Warn,
        "DEPRECATED: InAppPurchase.Initialize.  This now starts when the InAppPurchaser is constructed.  This function "
        "now completes immediately, doing nothing.  Please remove this call.");
    return sdk::Tasks::FromResult(InitializationResult(FetchProductsResult(PurchasableItems())));
}

void InAppPurchaser::Dispose()
{
    if (refreshCancelSource)
        std::exchange(refreshCancelSource, std::nullopt)->Cancel();
    transactionQueue->Stop();
    // A store still starting is left alone: its retries own it until they end.
    if (storeInitTask.IsCompleted())
        store->Dispose();
}

void InAppPurchaser::OnResume()
{
    if (storeInitTask.IsCompleted())
        store->OnResume();
}

sdk::Task<> InAppPurchaser::storeInitWait() const
{
    return storeInitTask.Timeout(settings->StoreInitTimeout);
}

double InAppPurchaser::storeInitTimeoutSeconds() const
{
    return settings->StoreInitTimeout.totalSeconds();
}

void InAppPurchaser::count(const sdk::Taxonomy& taxonomy, const std::optional<std::string>& attribute) const
{
    countPurchaseStep(trackService, taxonomy, attribute);
}

void InAppPurchaser::remoteLog(const std::string& level, sdk::StringMap entry) const
{
    sendRemoteLog(logService, level, entry);
}

void InAppPurchaser::remoteLogException(
    const std::string& level, sdk::StringMap entry, const sdk::ExceptionPtr& error) const
{
    entry.set("exception_type", error.fullTypeName());
    entry.set("message", error.Message());
    entry.set("stacktrace", error.StackTrace());
    remoteLog(level, std::move(entry));
}

} // namespace iap
