/*
 * Brings a player's account into service, from the local cache, from the remote service or from
 * built-in offline grants, and merges or refreshes it later. A start-up takes a flag, opens local
 * storage, reports success at once if the cache will do, and then fetches from the service in any
 * case. The answer passes through HandleStartupData, which verifies and stores it, and ends in
 * HandleEconomyStartupFinished or HandleEconomyStartupError, where the flags sent along decide
 * whether the listener is still owed a result. AccountSynced opens the account for reading and
 * starts the background work. Paths that end a start-up must clear the flag, or later start-ups
 * are dropped.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/Currency.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/FetchStartupGenericRequestListener.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/StoreFront.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/tasks/PeriodicTasksManager.h"
#include "economy/tasks/RealMoneyPurchaseSyncer.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransaction.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/EnumNames.h"

#include <algorithm>

namespace economy {

namespace {

LocalStorage& storage()
{
    return LocalStorageFactory::GetInstance();
}

// Dereferences the configured player without a test, so the configuration must hold one before any
// start-up or merge is called.
EconomyPlayer& player()
{
    return *EconomyConfiguration::GetInstance().EconomyPlayer();
}

} // namespace

// For players without a snuid, which is stored as absent rather than as an empty string. Mind the
// order: qid comes before token here, but after it in the overloads below and in
// SetPlayerIdentity. All are strings, so the compiler does not notice a swap.
void EconomyManager::Startup(Snid snid, const std::string& qid, const std::string& token, const std::string& playerId,
    int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener)
{
    player().SetPlayerIdentity(snid, std::nullopt, token, qid, playerId, -1);
    RunStartup(playerSyncInterval, fullSyncInterval, std::move(listener));
}

void EconomyManager::Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
    const std::string& playerId, int64_t playerSyncInterval, int64_t fullSyncInterval,
    std::shared_ptr<StartupListener> listener)
{
    // The -1 stands for no synced checkpoint; CheckLocalStorageData treats any negative value that
    // way.
    Startup(snid, snuid, token, qid, playerId, playerSyncInterval, fullSyncInterval, -1, std::move(listener));
}

void EconomyManager::Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
    const std::string& playerId, int64_t playerSyncInterval, int64_t fullSyncInterval, int32_t lastSyncedCheckpoint,
    std::shared_ptr<StartupListener> listener)
{
    player().SetPlayerIdentity(snid, snuid, token, qid, playerId, lastSyncedCheckpoint);
    RunStartup(playerSyncInterval, fullSyncInterval, std::move(listener));
}

void EconomyManager::Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
    const std::string& playerId, const Text& locale, int64_t playerSyncInterval, int64_t fullSyncInterval,
    std::shared_ptr<StartupListener> listener)
{
    Startup(snid, snuid, token, qid, playerId, locale, playerSyncInterval, fullSyncInterval, -1, std::move(listener));
}

void EconomyManager::Startup(Snid snid, const std::string& snuid, const std::string& token, const std::string& qid,
    const std::string& playerId, const Text& locale, int64_t playerSyncInterval, int64_t fullSyncInterval,
    int32_t lastSyncedCheckpoint, std::shared_ptr<StartupListener> listener)
{
    // A null locale keeps the one already configured. It is set before the start-up goes on, so
    // the fetch that follows finds it in place.
    if (locale)
        EconomyConfiguration::GetInstance().SetDeviceLocale(locale);
    Startup(snid, snuid, token, qid, playerId, playerSyncInterval, fullSyncInterval, lastSyncedCheckpoint,
        std::move(listener));
}

// Tests and sets the flag under one lock, so that of two threads starting at the same moment
// exactly one gets true. Whoever gets true must see to it that clearStartupFlag is called when the
// start-up ends, whether well or badly.
bool EconomyManager::takeStartupFlag()
{
    std::lock_guard lock(fetchingStartupDataLock);
    if (fetchingStartupData)
        return false;
    fetchingStartupData = true;
    return true;
}

void EconomyManager::clearStartupFlag()
{
    std::lock_guard lock(fetchingStartupDataLock);
    fetchingStartupData = false;
}

// The attempt is tracked before the flag is tested, so dropped calls are counted as initiated too.
void EconomyManager::RunStartup(
    int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener)
{
    TrackHelper::LogStartupInitiated();
    // A start-up under way keeps its own listener; this call is simply dropped.
    if (!takeStartupFlag())
        return;
    const std::string loginIdentification = player().GetLoginIdentification();
    if (periodicSync)
        periodicSync->ResetInterval(playerSyncInterval, fullSyncInterval);
    // The reply handlers must be attached before CheckLocalStorageData sends the fetch; an answer
    // without a handler would leave the start-up without an end.
    ActivateListeners();
    appPauseListener();
    lastSeenCatalogVersion = std::string();
    CheckLocalStorageData(storage().Startup(loginIdentification), std::move(listener));
}

// Decides what the player can be given at once. A storage failure is final: the flag is cleared,
// the listener gets the error and nothing is fetched. Otherwise cached or early offline data is
// reported as success straight away, and the fetch follows in each of these cases.
void EconomyManager::CheckLocalStorageData(bool localStorageStartupSucceded, std::shared_ptr<StartupListener> listener)
{
    if (!localStorageStartupSucceded) {
        EconomyLog::e(LOG_TAG, "Startup Failure At Local Storage");
        clearStartupFlag();
        TrackHelper::LogDatabaseInitializationError();
        TrackHelper::LogStartupFailure("LocalStorageStartupError");
        if (listener)
            listener->OnError(EconomyErrorCode::LocalStorageStartupError, "LocalStorage startup error");
        return;
    }
    EconomyLog::i(LOG_TAG, "Local storage startup completed successfully");
    LocalStorage& local = storage();

    // Without a synced checkpoint the service orders the transactions itself; with one, new transactions wait on the
    // device until they are committed.
    EconomyPlayer& current = player();
    if (current.LastSyncedCheckpoint() < 0) {
        current.SetCurrentCheckpoint(-1);
        EconomyTransaction::SetInitialStatus(TransactionStatus::Pending);
    } else {
        // Takes the larger of the two checkpoints so that the count never falls behind either
        // side. With 12 as the highest incurred on the device and 9 synced, it goes on from 12;
        // with 12 and 15, from 15.
        current.SetCurrentCheckpoint(std::max(local.GetHighestIncurredCheckpoint(), current.LastSyncedCheckpoint()));
        EconomyTransaction::SetInitialStatus(TransactionStatus::Incurred);
    }

    // A cache without goods and without catalog items is no use to the player: the service's must be taken.
    bool forceFetch = false;
    const std::shared_ptr<Catalog> catalog = local.GetCatalog();
    // An account made offline is left out, as is a player without a qid. Goods and catalog must
    // both be empty: a cache with goods but no catalog items is still used. Both timestamps go
    // back to the default DateTime, so that neither keeps the time of an earlier update.
    if (current.Qid() && !current.Qid()->empty() && !didOfflineAccountCreation && local.GetGoods().empty()
        && (!catalog || catalog->Items().empty())) {
        local.SetCatalogTimestamp(platform::DateTime());
        local.SetGoodsTimestamp(platform::DateTime());
        forceFetch = true;
    }

    // Read before DoOfflineStartup can fill the storage. The fetch below must carry the state
    // found at the beginning, because HandleEconomyStartupError tells an account made offline from
    // a cached one by this flag.
    const bool cacheAvailable = HasData();
    if (cacheAvailable && !forceFetch) {
        EconomyLog::i(LOG_TAG, "Startup succeeded with cache data");
        // The flag is cleared here, before the fetch is sent, so another start-up may begin while
        // this fetch is under way. The listener is passed without a move because the fetch below
        // still needs it.
        startupSucceeded(false, listener);
    } else if (!cacheAvailable && allowsOfflineAccountCreation && loadOfflineEarly) {
        EconomyLog::i(LOG_TAG, "Load offline catalog early");
        // Offline data has to be stored before success is reported, since AccountSynced reads
        // currencies and balances and the listener may do the same.
        DoOfflineStartup();
        startupSucceeded(true, listener);
    }
    // Whatever the cache gave, everything is refreshed from the service.
    fetchForStartup(std::move(listener), cacheAvailable, forceFetch, false, false);
}

// The order matters: the account is opened first, so the listener can read balances inside
// OnSuccess, and the flag is cleared before the call, so the listener can begin another start-up
// from there without being dropped.
void EconomyManager::startupSucceeded(bool offlineAccountCreation, const std::shared_ptr<StartupListener>& listener)
{
    AccountSynced(offlineAccountCreation);
    clearStartupFlag();
    TrackHelper::LogStartupSuccess();
    if (listener)
        listener->OnSuccess();
}

// Wraps the caller's listener in one that carries the flags. That wrapper is in turn handed to the
// request's own listener, so an answer is first stored by HandleStartupData and then reported with
// its flags through the start-up events.
void EconomyManager::fetchForStartup(
    std::shared_ptr<StartupListener> listener, bool cacheAvailable, bool forceFetch, bool retryStartup, bool merge)
{
    // The start-up's listener and flags ride with this request, so that a start-up begun meanwhile cannot take them.
    auto fetchListener = FetchStartupGenericRequestListener::ForRequest(
        GetSceneObject(), std::move(listener), cacheAvailable, forceFetch, retryStartup, merge);
    if (merge)
        MergePlayerData(fetchListener);
    else
        FetchStartupData(fetchListener);
}

void EconomyManager::FetchStartupData(std::shared_ptr<GenericRequestListener> listener)
{
    TrackHelper::LogStartupDataFetchInitiated();
    RemoteServiceFactory::GetInstance().FetchStartupData(
        FetchStartupDataRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

// Uses the same request listener type as FetchStartupData, so a merged account is verified and
// stored by HandleStartupData like any other start-up answer.
void EconomyManager::MergePlayerData(std::shared_ptr<GenericRequestListener> listener)
{
    RemoteServiceFactory::GetInstance().MergePlayerData(
        FetchStartupDataRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

namespace {

// The name of the failed part goes to tracking alone; the listener gets one general message for
// all parts.
void signatureFailed(const char* what, const std::shared_ptr<GenericRequestListener>& listener)
{
    TrackHelper::LogSignatureError(what);
    TrackHelper::LogStartupDataFetchFailure("ServerCommunicationError");
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, "could not verify data signature");
}

// A currency without a code contributes an empty string instead of being skipped, so the list
// keeps the length and order of the currencies.
platform::List<std::string> codesOf(const CurrencyList& currencies)
{
    platform::List<std::string> codes;
    for (const auto& currency : currencies)
        codes.push_back(currency->Code().value_or(""));
    return codes;
}

} // namespace

// Stores a start-up answer in an order in which later steps rely on earlier ones: game config,
// currencies, player data, then goods and catalog. The signatures of the config and of the player
// data are each checked before that part is stored. If the player data fails, the new config stays
// in force, but currencies, goods and catalog remain as they were.
void EconomyManager::HandleStartupData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    LocalStorage& local = storage();

    EconomyGameConfigData gameConfig = Parser::ParseGameConfig(data);
    if (!data || !data->contains(JsonFields::GAME_CONFIG) || !Parser::CheckGameConfigDataSignature(gameConfig)) {
        signatureFailed("gameConfigData", listener);
        return;
    }
    configuration.SetGameConfig(gameConfig);
    OverrideDefaultRuntimeValues();
    local.SetGameConfig(gameConfig);

    // Currencies are parsed first because the player data is read against them. They are stored
    // only once the player data has passed its check.
    const CurrencyList currencies = Parser::ParseCurrencies(data);
    const std::shared_ptr<EconomyPlayerData> playerData = Parser::ParsePlayerData(data, currencies);
    if (!playerData || !Parser::CheckPlayerDataSignatures(*playerData)) {
        signatureFailed("playerData", listener);
        return;
    }
    local.SetCurrencies(currencies);
    // The service's holdings are stored only when nothing of the player's waits to reach it; otherwise the next
    // confirmation brings them with those transactions in.
    EconomyTransactionManager& transactions = EconomyTransactionManager::GetInstance();
    if (!transactions.HasTransactions())
        local.StorePlayerData(transactions.ApplyTransactionsLocally(playerData), false);
    local.SetTrack(Parser::ParseTrack(data));
    local.UpdateGoods(
        Parser::ParseGoods(data), Parser::ParseGoodsForceUpdateFlag(data), Parser::ParseLastGoodsTimestamp(data));
    // The currency codes come from storage, where SetCurrencies has just put the new ones; moved
    // above that call, the catalog would be parsed against the previous currencies.
    local.UpdateCatalog(Parser::ParseCatalog(data, local.GetCurrencyCodes()), Parser::ParseCatalogForceUpdateFlag(data),
        Parser::ParseLastCatalogTimestamp(data));
    // An answer without messages leaves the stored messages as they are.
    if (auto messages = Parser::ParsePlayerMessages(data, codesOf(currencies)))
        local.SetPlayerMessages(*messages);
    local.SyncServerTime(Parser::ParseServerTime(data));

    if (gameConfig.RetryRealMoneyPurchases()) {
        // The retry is asked for once: the stored config no longer asks.
        gameConfig.RawData()->set("retry_handle_iap", false);
        configuration.SetGameConfig(gameConfig);
        local.SetGameConfig(gameConfig);
        EconomyLog::i(LOG_TAG, "Retrying real money purchases");
        FetchRealMoneyPurchaseHistory(std::make_shared<RealMoneyPurchaseSyncer>());
    }

    TrackHelper::LogStartupDataFetchSuccess();
    if (listener)
        listener->OnSuccess();
    HandleCatalogVersion(catalogVersionOf(data));
}

// The listener learns two kinds of failure: 404 becomes DeveloperError, while any other code, such
// as 500, becomes ServerCommunicationError. Tracking keeps the number itself. The catalog version
// is looked at even here, since an error answer has a body too, if perhaps an empty one.
void EconomyManager::HandleStartupDataError(
    JsonMap data, int32_t errorCode, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    EconomyLog::e(LOG_TAG, "Startup Failure At Remote Service: " + std::to_string(errorCode) + " - " + message);
    TrackHelper::LogStartupDataFetchFailure(std::to_string(errorCode));
    if (listener)
        listener->OnError(
            errorCode == 404 ? EconomyErrorCode::DeveloperError : EconomyErrorCode::ServerCommunicationError, message);
    HandleCatalogVersion(catalogVersionOf(data));
}

// A plain cached start-up carries true, false, false and skips the report. No cache, a forced
// fetch and a retry go through it; a merge arrives as false, true, false and does so as well. The
// price update and the primary listener's OnSync follow in each case.
void EconomyManager::HandleEconomyStartupFinished(
    bool cacheAvailable, bool forceFetch, bool retryStartup, std::shared_ptr<StartupListener> listener)
{
    // A start-up served from the cache was reported already; the others end here.
    if (!cacheAvailable || forceFetch || retryStartup) {
        storage().SaveTransactionsToDisk();
        EconomyLog::i(LOG_TAG, "Startup succeeded with server data");
        startupSucceeded(false, listener);
    }
    // Without a catalog the list stays empty, and the store front is still called with it.
    platform::List<std::string> skus;
    if (const auto catalog = storage().GetCatalog())
        for (const std::string& sku : catalog->GetAllItemSkus())
            skus.push_back(sku);
    StoreFrontFactory::GetInstance().UpdateItemPrices(skus);
    if (auto primary = PrimaryListener())
        primary->OnSync(true);
}

// Sorts a failed fetch by what the player already has. With a usable cache (true, false, false) no
// branch applies, because success was reported at the beginning. A retry (true, false, true)
// reaches the last branch, which frees the flag taken by RetryStartup.
void EconomyManager::HandleEconomyStartupError(bool cacheAvailable, bool forceFetch, bool retryStartup,
    EconomyErrorCode errorCode, const std::string& message, std::shared_ptr<StartupListener> listener)
{
    // The cache was found wanting and nothing better came, so the start-up still succeeds with
    // what is stored. This is the first report its listener gets, because CheckLocalStorageData
    // held it back.
    if (cacheAvailable && forceFetch) {
        EconomyLog::i(LOG_TAG, "Initial Startup completed - but force fetch ignored");
        startupSucceeded(false, listener);
    } else if (!cacheAvailable && allowsOfflineAccountCreation && loadOfflineEarly) {
        // Made offline and reported when the start-up began.
    } else if (!cacheAvailable && allowsOfflineAccountCreation) {
        EconomyLog::w(LOG_TAG, "Initial Startup failed - Using offline startup " + message);
        DoOfflineStartup();
        startupSucceeded(true, listener);
    } else if (retryStartup || !cacheAvailable) {
        // A start-up that nothing could serve ends here: its listener hears why, and the next one may run.
        clearStartupFlag();
        TrackHelper::LogStartupFailure(std::string(platform::enumName(errorCode)));
        if (listener)
            listener->OnError(errorCode, message);
    }
    // The primary listener hears of the failed sync in every branch, even where the start-up
    // itself was reported as a success from cached or offline data.
    if (auto primary = PrimaryListener())
        primary->OnSyncFailed(errorCode, message);
}

// Notes at each call whether the account was made offline; success with service data sets this
// back to false and so ends the retries. The services and tasks below start only when a new sync
// was due, so a second success in the same session does not start them twice.
void EconomyManager::AccountSynced(bool offlineAccountCreation)
{
    didOfflineAccountCreation = offlineAccountCreation;
    if (!needToReSyncPlayerData)
        return;
    // Must be cleared before the balances are logged: GetVirtualBalance throws as long as it is
    // set.
    needToReSyncPlayerData = false;
    EconomyTransactionManager::GetInstance().Startup();
    StoreFrontFactory::GetInstance().Startup();
    PeriodicTasksManager::GetInstance().StartTasks();
    EconomyLog::d(LOG_TAG, "ACCOUNT SYNCED:  We are ready to start serving up some Economy action!");
    EconomyLog::d(LOG_TAG, "Current Balances: ");
    for (const auto& currency : GetCurrencies()) {
        const std::string code = currency->Code().value_or("");
        EconomyLog::d(LOG_TAG, code + " = " + std::to_string(GetVirtualBalance(code)));
    }
    OnAccountSynced();
}

// Builds an account from the configured currency codes and initial grants alone. Names are made
// from the position: the first code gets currency-0, the second currency-1. The balances and
// inventory are set to the grants, so this belongs only where no stored account exists, as both
// callers make sure.
void EconomyManager::DoOfflineStartup()
{
    EconomyLog::i(LOG_TAG, "Initiated offline startup");
    LocalStorage& local = storage();
    CurrencyList currencies;
    for (size_t position = 0; position < currencyCodes.size(); ++position) {
        const std::string name = "currency-" + std::to_string(position);
        currencies.push_back(std::make_shared<Currency>(currencyCodes[position], name, name));
    }
    local.SetCurrencies(currencies);
    EconomyLog::i(LOG_TAG, "Granting initial amounts");
    local.SetBalances(initialCurrencyGrants);
    local.SetInventory(initialGoodGrants);
    local.LoadOfflineCatalog();
    didOfflineAccountCreation = true;
    EconomyLog::i(LOG_TAG, "Startup early response for cache available");
}

// Tries again to reach the service for an account that was made offline; for other accounts it
// does nothing. A failed try leaves didOfflineAccountCreation set, so it can be called again.
void EconomyManager::RetryStartup()
{
    if (!allowsOfflineAccountCreation || !didOfflineAccountCreation)
        return;
    EconomyLog::i(LOG_TAG, "Attempting to retry startup for offline startup cases.");
    if (!takeStartupFlag())
        return;
    // The offline data now counts as the cache, so cacheAvailable is true and a failure does not
    // build the offline account anew. The retry flag makes either outcome clear the start-up flag.
    // No listener is passed, as the start-up has already been reported.
    fetchForStartup(nullptr, true, false, true, false);
}

// Stops the manager before the second identity is set. The player's own identity stays in place
// beside it, as the merge concerns both.
void EconomyManager::Merge(Snid otherSnid, const std::string& otherQid, const std::string& otherPlayerId,
    const std::string& otherToken, std::shared_ptr<StartupListener> listener)
{
    Stop();
    player().SetOtherPlayerIdentity(otherSnid, otherQid, otherPlayerId, otherToken);
    RunMerge(std::move(listener));
}

void EconomyManager::RunMerge(std::shared_ptr<StartupListener> listener)
{
    // The merged account is loaded as a start-up without a cache would load it; no start-up flag is taken.
    ActivateListeners();
    // With cacheAvailable false, success runs through startupSucceeded. The last flag selects the
    // merge request and, on failure, sends onStartupError to mergeFailed, so that no offline
    // account can replace the stored one.
    fetchForStartup(std::move(listener), false, true, false, true);
}

// Clears no start-up flag, because RunMerge took none; clearing it here could release one that
// belongs to a start-up.
void EconomyManager::mergeFailed(
    EconomyErrorCode errorCode, const std::string& message, std::shared_ptr<StartupListener> listener)
{
    // The account stored before the merge stays as it was, and waits for the next start-up.
    EconomyLog::w(LOG_TAG, "Merge failed: " + message);
    if (listener)
        listener->OnError(errorCode, message);
    if (auto primary = PrimaryListener())
        primary->OnSyncFailed(errorCode, message);
}

// Refreshes the player's own data without the game config, goods or catalog, and without touching
// the start-up flag.
void EconomyManager::FetchPlayerDetails(std::shared_ptr<GenericRequestListener> listener)
{
    TrackHelper::LogPlayerDetailsFetchInitiated();
    RemoteServiceFactory::GetInstance().FetchUserAccountData(
        FetchPlayerDetailsRemoteRequestListener::ForRequest(GetSceneObject(), std::move(listener)));
}

void EconomyManager::HandlePlayerDetailsData(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
{
    LocalStorage& local = storage();
    // The player data is read against the currencies already in storage, not against any in the
    // answer, so a start-up must have stored them before.
    const CurrencyList currencies = local.GetCurrencies();
    const std::shared_ptr<EconomyPlayerData> playerData = Parser::ParsePlayerData(data, currencies);
    if (!playerData || !Parser::CheckPlayerDataSignatures(*playerData)) {
        TrackHelper::LogSignatureError("playerData");
        TrackHelper::LogPlayerDetailsFetchFailure("ServerCommunicationError");
        if (listener)
            listener->OnError(EconomyErrorCode::ServerCommunicationError, "could not verify signature");
        return;
    }
    EconomyTransactionManager& transactions = EconomyTransactionManager::GetInstance();
    // The same rule as in HandleStartupData: while transactions wait on the device, the service's
    // holdings do not include them and would overwrite their effect. Track and messages are taken
    // over regardless.
    if (!transactions.HasTransactions())
        local.StorePlayerData(transactions.ApplyTransactionsLocally(playerData), false);
    local.SetTrack(Parser::ParseTrack(data));
    if (auto messages = Parser::ParsePlayerMessages(data, codesOf(currencies)))
        local.SetPlayerMessages(*messages);
    TrackHelper::LogPlayerDetailsFetchSuccess();
    if (listener)
        listener->OnSuccess();
    HandleCatalogVersion(catalogVersionOf(data));
}

// The numeric code is not used here: unlike in a start-up, a 404 is reported as
// ServerCommunicationError like any other failure. The stored account is left as it was.
void EconomyManager::HandlePlayerDetailsError(
    JsonMap data, int32_t, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
{
    TrackHelper::LogPlayerDetailsFetchFailure("ServerCommunicationError");
    if (listener)
        listener->OnError(EconomyErrorCode::ServerCommunicationError, message);
    HandleCatalogVersion(catalogVersionOf(data));
}

} // namespace economy
