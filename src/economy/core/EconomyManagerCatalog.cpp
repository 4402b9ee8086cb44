/*
 * Serves the catalog, the currencies and the goods from local storage, and refreshes them from the
 * remote service. The getters read what is stored, while the two fetch methods send a request
 * along with the caller's listener. The Handle methods take the answer, write it to storage and
 * then tell that listener. An answer about currencies and goods, good or bad, is also searched for
 * a catalog version, and a version that differs from the last one seen can start a catalog fetch
 * of its own. Getters and fetches check first that startup has finished.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/StoreFront.h"
#include "economy/tracking/TrackHelper.h"

namespace economy {

namespace {

LocalStorage& storage()
{
    return LocalStorageFactory::GetInstance();
}

/// The listener of a catalog fetch that a new catalog version started: it only writes down how it went.
class HandleCatalogVersionRequestListener : public GenericRequestListener {
public:
    void OnSuccess() override { EconomyLog::i(EconomyManager::LOG_TAG, "Catalog fetch succeeded"); }
    void OnError(EconomyErrorCode, const std::string& message) override
    {
        EconomyLog::e(EconomyManager::LOG_TAG, "Catalog refetch failed: " + message);
    }
};

} // namespace

std::shared_ptr<Catalog> EconomyManager::GetCatalog() const
{
    CheckStartupHasFinished();
    return storage().GetCatalog();
}

platform::List<std::shared_ptr<Currency>> EconomyManager::GetCurrencies() const
{
    CheckStartupHasFinished();
    return storage().GetCurrencies();
}

std::shared_ptr<Currency> EconomyManager::GetCurrency(const std::string& currencyCode) const
{
    CheckStartupHasFinished();
    return storage().GetCurrency(currencyCode);
}

platform::List<std::shared_ptr<Good>> EconomyManager::GetGoods() const
{
    CheckStartupHasFinished();
    return storage().GetGoods();
}

platform::List<std::shared_ptr<Good>> EconomyManager::GetGoods(const Text& type) const
{
    CheckStartupHasFinished();
    platform::List<std::shared_ptr<Good>> goods;
    // Asking for no type gives an empty list, not all goods; the overload without a parameter is
    // the one that returns them all.
    if (!type)
        return goods;
    for (const auto& good : storage().GetGoods())
        if (good->Type == type)
            goods.push_back(good);
    return goods;
}

std::shared_ptr<Good> EconomyManager::GetGoodByCode(const std::string& code) const
{
    CheckStartupHasFinished();
    return storage().GetGood(code);
}

// The listener may be null: HandleCatalogData and HandleCatalogError both test it before they call
// it.
void EconomyManager::FetchCatalog(std::shared_ptr<GenericRequestListener> listener)
{
    CheckStartupHasFinished();
    TrackHelper::LogCatalogFetchInitiated();
    // The answer goes to this request's own listener, whatever is fetched meanwhile.
    RemoteServiceFactory::GetInstance().FetchItemCatalog(
        FetchCatalogRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::FetchCurrenciesAndGoods(std::shared_ptr<GenericRequestListener> listener)
{
    CheckStartupHasFinished();
    TrackHelper::LogCurrenciesAndGoodsFetchInitiated();
    RemoteServiceFactory::GetInstance().FetchCurrenciesAndGoods(
        FetchCurrenciesAndGoodsRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::HandleCatalogData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    LocalStorage& local = storage();
    // The catalog is parsed against the currency codes in storage at this moment, so currencies
    // that are stored later play no part in it.
    auto catalog = Parser::ParseCatalog(data, local.GetCurrencyCodes());
    local.UpdateCatalog(catalog, Parser::ParseCatalogForceUpdateFlag(data), Parser::ParseLastCatalogTimestamp(data));
    platform::List<std::string> skus;
    // The SKUs are taken from the catalog that storage holds after the update, not from the parsed
    // one. If storage holds none, the store is still called, with an empty list.
    if (auto stored = local.GetCatalog())
        for (const std::string& sku : stored->GetAllItemSkus())
            skus.push_back(sku);
    StoreFrontFactory::GetInstance().UpdateItemPrices(skus);
    TrackHelper::LogCatalogFetchSuccess();
    // Comes last, so that a listener reading the catalog from its callback finds the update
    // already made.
    if (listener)
        listener->OnSuccess();
}

void EconomyManager::HandleCatalogError(
    JsonMap, int32_t, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    TrackHelper::LogCatalogFetchFailure("ServerCommunicationError");
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
}

void EconomyManager::HandleCurrenciesAndGoodsData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    LocalStorage& local = storage();
    local.SetCurrencies(Parser::ParseCurrencies(data));
    local.UpdateGoods(
        Parser::ParseGoods(data), Parser::ParseGoodsForceUpdateFlag(data), Parser::ParseLastGoodsTimestamp(data));
    TrackHelper::LogCurrenciesAndGoodsFetchSuccess();
    if (listener)
        listener->OnSuccess();
    // Runs after the currencies are stored, because a catalog fetch begun here has its answer
    // parsed against those currency codes.
    HandleCatalogVersion(catalogVersionOf(data));
}

void EconomyManager::HandleCurrenciesAndGoodsError(
    JsonMap data, int32_t, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    TrackHelper::LogCurrenciesAndGoodsFetchFailure("ServerCommunicationError");
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
    GetInstance().HandleCatalogVersion(catalogVersionOf(data));
}

// Starts a catalog fetch when the version changes. With nothing seen yet, "7" is only remembered;
// "7" again does nothing; "8" is remembered and fetched, unless player data has to be resynced
// first.
void EconomyManager::HandleCatalogVersion(const Text& version)
{
    if (!lastSeenCatalogVersion || lastSeenCatalogVersion->empty()) {
        lastSeenCatalogVersion = version;
        EconomyLog::i(LOG_TAG, "Initial catalog version: " + version.value_or(""));
        return;
    }
    if (version == lastSeenCatalogVersion)
        return;
    // Recorded before the fetch goes out, so another answer with the same version does not start a
    // second fetch while the first is under way.
    lastSeenCatalogVersion = version;
    if (needToReSyncPlayerData) {
        EconomyLog::i(LOG_TAG, "New catalog version, not fetching catalog because resync needed.");
        return;
    }
    EconomyLog::i(LOG_TAG, "New catalog version: " + version.value_or(""));
    FetchCatalog(std::make_shared<HandleCatalogVersionRequestListener>());
}

} // namespace economy
