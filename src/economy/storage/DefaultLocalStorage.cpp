/*
 * Keeps the player's economy data twice, in file stores that outlast the process and in in-memory
 * stores that answer most reads. Startup opens both, decides whether the stored data belongs to
 * the given login, and then copies the files into memory. From then on a change goes to both
 * sides, and many setters touch the second store only when the first accepted the change, so that
 * the two stay alike. SaveTransactionsToDisk flushes what the transaction and account file stores
 * hold back. Calls that go straight to a store need a finished Startup; a few test for the store
 * first and give an empty answer without one.
 */
#include "economy/storage/DefaultLocalStorage.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/Catalog.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/CatalogDao.h"
#include "economy/storage/FileUtil.h"
#include "economy/storage/PlayerMessageDao.h"
#include "economy/storage/TransactionHistoryDao.h"
#include "economy/storage/UserAccountDao.h"
#include "economy/tracking/TrackHelper.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"

namespace economy {

using platform::DateTime;
using platform::TimeSpan;

namespace {

/// A purchase event for the log, without its receipts, signatures and tokens.
std::string withoutSecrets(const std::string& jsonText)
{
    // Text that does not parse as a map is replaced by its length, such as "(12 characters)", so
    // that the raw text stays out of the log.
    const JsonMap event = JsonText::ReadMap(jsonText);
    if (!event)
        return "(" + std::to_string(jsonText.size()) + " characters)";
    // Keys are compared in lower case and by part, so "purchaseToken" and "RECEIPT_DATA" are both
    // masked. The map was parsed afresh from the text, so masking it leaves the caller's event as
    // it was.
    for (auto& [key, value] : *event) {
        const std::string name = platform::toLower(key);
        if (name.find("token") != std::string::npos || name.find("receipt") != std::string::npos
            || name.find("signature") != std::string::npos)
            value = "***";
    }
    return JsonText::Write(event);
}

// A missing identification is not unknown; the caller handles that case by itself. The prefix is
// matched in capitals only.
bool isUnknown(const Text& identification)
{
    return identification && identification->starts_with("UNKNOWN");
}

} // namespace

// Asked anew on each call. While it is true, the goods setters report success without storing, so
// that callers carry on as usual.
bool DefaultLocalStorage::goodsDisabled()
{
    return EconomyConfiguration::GetInstance().DisableGoods();
}

// One instance serves the whole process, built on first use; the stores and the started flag are
// therefore shared by all callers.
DefaultLocalStorage& DefaultLocalStorage::GetInstance()
{
    static DefaultLocalStorage instance;
    return instance;
}

// ---- Lifecycle ----

void DefaultLocalStorage::Initialize()
{
    // Clearing the flag makes the next Startup build new stores and load the files again; the
    // present stores stay in place until then.
    started = false;
}

void DefaultLocalStorage::OnDispose()
{
    // No flush is made here, and with the flag cleared SaveTransactionsToDisk does nothing, so
    // held-back changes must be flushed before the storage is disposed of.
    started = false;
    // After this, calls that test their store, such as GetCurrencies, GetCatalog, AddCounter and
    // GetAllEvents, still answer; a call that goes straight to its store needs a new Startup
    // first.
    configurationDataFileDao.reset();
    configurationDataInMemoryDao.reset();
    goodsFileDao.reset();
    goodsInMemoryDao.reset();
    playerMessageFileDao.reset();
    playerMessageInMemoryDao.reset();
    userAccountFileDao.reset();
    userAccountInMemoryDao.reset();
    catalogFileDao.reset();
    catalogInMemoryDao.reset();
    transactionHistoryFileDao.reset();
    transactionHistoryInMemoryDao.reset();
    countersInMemoryDao.reset();
    countersFileDao.reset();
    trackingEventsInMemoryDao.reset();
    trackingEventsFileDao.reset();
}

// A second call returns at once without looking at the login, so a change of user needs Initialize
// or OnDispose before it.
bool DefaultLocalStorage::Startup(const std::string& loginIdentification)
{
    if (started)
        return true;
    configurationDataInMemoryDao = std::make_shared<ConfigurationDataInMemoryDao>();
    configurationDataFileDao = std::make_shared<ConfigurationDataFileDao>();
    goodsInMemoryDao = std::make_shared<GoodsInMemoryDao>();
    goodsFileDao = std::make_shared<GoodsFileDao>();
    playerMessageInMemoryDao = std::make_shared<PlayerMessageInMemoryDao>();
    playerMessageFileDao = std::make_shared<PlayerMessageFileDao>();
    userAccountInMemoryDao = std::make_shared<UserAccountInMemoryDao>();
    userAccountFileDao = std::make_shared<UserAccountFileDao>();
    catalogInMemoryDao = std::make_shared<CatalogInMemoryDao>();
    catalogFileDao = std::make_shared<CatalogFileDao>();
    // The file store comes before the in-memory one here, because the latter is built with the
    // transaction identifiers already seen. Without them a transaction from an earlier run would
    // pass as new.
    transactionHistoryFileDao = std::make_shared<TransactionHistoryFileDao>();
    transactionHistoryInMemoryDao =
        std::make_shared<TransactionHistoryInMemoryDao>(transactionHistoryFileDao->GetDistinctTransactionIds());
    countersInMemoryDao = std::make_shared<CountersInMemoryDao>();
    countersFileDao = std::make_shared<CountersFileDao>();
    trackingEventsFileDao = std::make_shared<TrackingEventFileDao>();
    trackingEventsInMemoryDao = std::make_shared<TrackingEventInMemoryDao>();

    // Stored events are queued before the owner of the data is decided. If the login turns out to
    // be a different one, WipeAll takes them out of both stores again.
    trackingEventsInMemoryDao->AddEventsToQueue(trackingEventsFileDao->GetAllEvents());
    // Deciding comes before loading: the files of a different user are wiped first, and the load
    // then copies only what is left.
    decideWhoseDataItIs(loginIdentification);
    loadIntoMemory(loginIdentification);
    // Set last, so a SaveTransactionsToDisk during the start-up does nothing.
    started = true;
    return true;
}

// Compares the stored login and language with the present ones and keeps, partly refreshes or
// wipes the stored data. The order of the tests matters: a stored "UNKNOWN12" and a new login "42"
// differ, but the unknown test comes first, so the data is kept and handed to "42" instead of
// being wiped.
void DefaultLocalStorage::decideWhoseDataItIs(const std::string& id)
{
    const Text stored = userAccountFileDao->GetLoginIdentification();
    const std::string language = EconomyConfiguration::GetInstance().DeviceLanguage();
    const Text storedLanguage = userAccountFileDao->GetLanguageInfo();
    auto storeIdentity = [&] {
        userAccountFileDao->SetLoginIdentification(id);
        userAccountFileDao->SetLanguageInfo(language);
    };
    // Either value missing counts as a new install. Nothing is wiped in this case; the identity is
    // simply written.
    if (!stored || !storedLanguage) {
        EconomyLog::i(LOG_TAG, "New install detected: " + id);
        storeIdentity();
        TrackHelper::LogStartupNewUser();
    } else if (isUnknown(stored) || isUnknown(id)) {
        // The data stays with whoever was playing, and only the login and language are replaced.
        // This holds in both directions, from unknown to known and from known to unknown.
        EconomyLog::i(LOG_TAG, "Hooking up existing unknown user: " + id);
        storeIdentity();
        TrackHelper::LogStartupExistingUser();
    } else if (*stored == id && *storedLanguage == language) {
        EconomyLog::i(LOG_TAG, "Existing user detected: " + id + ".  Will continue using stored data");
        EconomyLog::i(LOG_TAG, "Existing language detected: " + language + ".  Will continue using stored data");
        TrackHelper::LogStartupExistingUser();
    } else if (*stored == id) {
        // Reached when the login is the same and the language is not, as with "42" in "en" before
        // and "42" in "de" now.
        EconomyLog::i(LOG_TAG,
            "Different locale detected: " + id + " - " + language + " (Old: " + *stored + " - " + *storedLanguage
                + ")");
        EconomyLog::i(LOG_TAG, "Wiping all data to start fresh");
        // Only the catalog and the goods are fetched again, in the new language; the player's data stays.
        SetGoodsTimestamp(DateTime());
        // The empty timestamps go to the file as well, so loadIntoMemory reads them back right
        // after and the old ones do not return.
        SetCatalogTimestamp(DateTime());
        userAccountFileDao->SetLanguageInfo(language);
    } else {
        EconomyLog::i(LOG_TAG, "Different user detected: " + id + ")");
        EconomyLog::i(LOG_TAG, "Wiping all data to start fresh");
        // The wipe includes the account store that the identity is written to, so the new identity
        // goes in after it.
        WipeAll();
        storeIdentity();
        TrackHelper::LogStartupDifferentUser();
    }
}

// Copies the file stores into memory, replacing what memory held. It relies on decideWhoseDataItIs
// having settled the files; a store that was wiped before this loads as it was left.
void DefaultLocalStorage::loadIntoMemory(const std::string& loginIdentification)
{
    configurationDataInMemoryDao->SetCurrencies(configurationDataFileDao->GetCurrencies());
    // With goods turned off the stored ones are erased, not just hidden. Turning goods on again
    // starts with none until an update brings them.
    if (goodsDisabled()) {
        goodsFileDao->WipeAll();
        goodsInMemoryDao->SetGoods({});
    } else {
        goodsInMemoryDao->SetGoods(goodsFileDao->GetGoods());
    }
    const AmountsByCode balances = userAccountFileDao->GetBalances();
    const AmountsByCode inventory = userAccountFileDao->GetInventory();
    const CohortList cohorts = userAccountFileDao->GetCohorts();
    const ExpiriesByCode expiries = userAccountFileDao->GetInventoryExpiries();
    userAccountInMemoryDao->SetBalances(balances);
    userAccountInMemoryDao->SetInventory(inventory);
    userAccountInMemoryDao->SetCohorts(cohorts);
    userAccountInMemoryDao->SetInventoryExpiries(expiries);
    playerMessageInMemoryDao->SetPlayerMessages(playerMessageFileDao->GetPlayerMessages());
    catalogInMemoryDao->SetCatalog(catalogFileDao->GetCatalog());
    transactionHistoryInMemoryDao->SetItemPurchaseQueue(transactionHistoryFileDao->GetItemPurchaseQueue());
    transactionHistoryInMemoryDao->SetTransactionRecords(transactionHistoryFileDao->GetTransactionRecords());
    countersInMemoryDao->SetCountersCollection(countersFileDao->GetCountersCollection());
    // The login comes from the caller, while the timestamps, track and time offset come from the
    // file.
    userAccountInMemoryDao->SetLoginIdentification(loginIdentification);
    userAccountInMemoryDao->SetCatalogTimestamp(userAccountFileDao->GetCatalogTimestamp());
    userAccountInMemoryDao->SetGoodsTimestamp(userAccountFileDao->GetGoodsTimestamp());
    userAccountInMemoryDao->SetTrack(userAccountFileDao->GetTrack());
    userAccountInMemoryDao->SetServerTimeOffset(userAccountFileDao->GetServerTimeOffset());
}

// Tests for a store and not for the started flag, because a start-up for a different user wipes
// while that flag is still false. The game config is kept outside these stores and stays.
void DefaultLocalStorage::WipeAll()
{
    // The stores are opened by a start-up; a wipe before one, or after the storage was let go, finds none.
    if (!configurationDataFileDao)
        return;
    configurationDataFileDao->WipeAll();
    configurationDataInMemoryDao->WipeAll();
    goodsFileDao->WipeAll();
    goodsInMemoryDao->WipeAll();
    userAccountFileDao->WipeAll();
    userAccountInMemoryDao->WipeAll();
    playerMessageFileDao->WipeAll();
    playerMessageInMemoryDao->WipeAll();
    catalogFileDao->WipeAll();
    catalogInMemoryDao->WipeAll();
    transactionHistoryFileDao->WipeAll();
    transactionHistoryInMemoryDao->WipeAll();
    countersFileDao->WipeAll();
    countersInMemoryDao->WipeAll();
    trackingEventsFileDao->wipeAll();
    trackingEventsInMemoryDao->wipeAll();
}

// Clears the records and leaves the balances and inventory as they are. Unlike WipeAll it does not
// test for the stores, so it needs a start-up.
void DefaultLocalStorage::WipeTransactionHistory()
{
    transactionHistoryFileDao->WipeAll();
    transactionHistoryInMemoryDao->WipeAll();
}

// The currencies stand for all the data: with none of them the storage counts as empty, which is
// also the answer before a start-up.
bool DefaultLocalStorage::HasData()
{
    return !GetCurrencies().empty();
}

// ---- Currencies ----

int32_t DefaultLocalStorage::GetNumberOfCurrencies()
{
    return static_cast<int32_t>(GetCurrencies().size());
}

CurrencyList DefaultLocalStorage::GetCurrencies()
{
    // The parser reads the currencies and the catalog for its receipts and requests, also before a start-up.
    return configurationDataInMemoryDao ? configurationDataInMemoryDao->GetCurrencies() : CurrencyList();
}

platform::List<std::string> DefaultLocalStorage::GetCurrencyCodes()
{
    platform::List<std::string> codes;
    // A currency without a code gives an empty string instead of being skipped, so that positions
    // in this list match the ordinals.
    for (const auto& currency : GetCurrencies())
        codes.push_back(currency->Code().value_or(""));
    return codes;
}

std::shared_ptr<Currency> DefaultLocalStorage::GetCurrency(const std::string& currencyCode)
{
    for (const auto& currency : GetCurrencies()) {
        // A currency without a code matches nothing, not even an empty string. Of two with the
        // same code the first is given.
        if (currency->Code() == currencyCode)
            return currency;
    }
    return nullptr;
}

std::shared_ptr<Currency> DefaultLocalStorage::GetCurrency(int32_t ordinal)
{
    const CurrencyList currencies = GetCurrencies();
    // Ordinals count from 0: with three currencies 0 to 2 are valid, and -1 or 3 gives null. The
    // -1 that GetCurrencyOrdinal returns for an unknown code can thus be passed on here.
    if (ordinal < 0 || ordinal >= static_cast<int32_t>(currencies.size()))
        return nullptr;
    return currencies[static_cast<std::size_t>(ordinal)];
}

Text DefaultLocalStorage::GetCurrencyCode(int32_t ordinal)
{
    const auto currency = GetCurrency(ordinal);
    return currency ? currency->Code() : std::nullopt;
}

// The ordinal is the position in the list last set, so it can change when SetCurrencies brings
// another order. It should not be kept across updates.
int32_t DefaultLocalStorage::GetCurrencyOrdinal(const std::string& currencyCode)
{
    const CurrencyList currencies = GetCurrencies();
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        if (currencies[i]->Code() == currencyCode)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool DefaultLocalStorage::SetCurrencies(const CurrencyList& currencies)
{
    configurationDataFileDao->SetCurrencies(currencies);
    configurationDataInMemoryDao->SetCurrencies(currencies);
    return true;
}

// ---- Goods and cohorts ----

std::shared_ptr<Good> DefaultLocalStorage::GetGood(const std::string& goodCode)
{
    // GetGoods builds a new list on each call and the search goes through it in order, so a caller
    // that looks up many codes does better to fetch the list once.
    for (const auto& good : GetGoods()) {
        if (good->Code == goodCode)
            return good;
    }
    return nullptr;
}

GoodList DefaultLocalStorage::GetGoods()
{
    return goodsInMemoryDao->GetGoods();
}

bool DefaultLocalStorage::AddGoods(const GoodList& goods)
{
    if (goodsDisabled())
        return true;
    // The file store goes first, and when it refuses, memory is left alone, so both still hold the
    // same goods.
    if (!goodsFileDao->AddGoods(goods))
        return false;
    return goodsInMemoryDao->AddGoods(goods);
}

bool DefaultLocalStorage::SetGoods(const GoodList& goods)
{
    if (goodsDisabled())
        return true;
    if (!goodsFileDao->SetGoods(goods))
        return false;
    return goodsInMemoryDao->SetGoods(goods);
}

bool DefaultLocalStorage::SetCohorts(const CohortList& cohorts)
{
    // The && carries the rule that the file comes first: memory changes only once the file store
    // has accepted. The setters for inventory, balances, expiries, track and time offset work the
    // same way.
    return userAccountFileDao->SetCohorts(cohorts) && userAccountInMemoryDao->SetCohorts(cohorts);
}

CohortList DefaultLocalStorage::GetCohorts()
{
    return userAccountInMemoryDao->GetCohorts();
}

// ---- Balances, inventory and expiries ----

AmountsByCode DefaultLocalStorage::GetBalances()
{
    return userAccountInMemoryDao->GetBalances();
}

AmountsByCode DefaultLocalStorage::GetInventory()
{
    return userAccountInMemoryDao->GetInventory();
}

ExpiriesByCode DefaultLocalStorage::GetInventoryExpiries()
{
    return userAccountInMemoryDao->GetInventoryExpiries();
}

bool DefaultLocalStorage::SetInventory(const AmountsByCode& inventory)
{
    return userAccountFileDao->SetInventory(inventory) && userAccountInMemoryDao->SetInventory(inventory);
}

bool DefaultLocalStorage::SetBalances(const AmountsByCode& balances)
{
    return userAccountFileDao->SetBalances(balances) && userAccountInMemoryDao->SetBalances(balances);
}

bool DefaultLocalStorage::SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries)
{
    return userAccountFileDao->SetInventoryExpiries(inventoryExpiries)
        && userAccountInMemoryDao->SetInventoryExpiries(inventoryExpiries);
}

int64_t DefaultLocalStorage::GetBalanceAmount(const std::string& currencyCode)
{
    // A currency the player has no entry for reads as 0, so a missing entry and an empty balance
    // look alike.
    return GetBalances().valueOr(currencyCode, 0);
}

int64_t DefaultLocalStorage::GetInventoryQuantity(const std::string& goodCode)
{
    return GetInventory().valueOr(goodCode, 0);
}

DateTime DefaultLocalStorage::GetInventoryExpiry(const std::string& goodCode)
{
    // An empty DateTime means that no expiry is held for the code; callers must test for it before
    // comparing with the present time.
    return GetInventoryExpiries().valueOr(goodCode, DateTime());
}

// ---- Player messages ----

bool DefaultLocalStorage::SetPlayerMessages(const PlayerMessageList& playerMessages)
{
    return playerMessageFileDao->SetPlayerMessages(playerMessages)
        && playerMessageInMemoryDao->SetPlayerMessages(playerMessages);
}

PlayerMessageList DefaultLocalStorage::GetAllPlayerMessages()
{
    return playerMessageInMemoryDao->GetPlayerMessages();
}

// Filters the held messages by their acknowledged flag. The list is new but the messages in it are
// the held ones, so changing one changes the store's.
PlayerMessageList DefaultLocalStorage::GetPlayerMessages(bool acknowledged)
{
    PlayerMessageList messages;
    for (const auto& message : GetAllPlayerMessages()) {
        if (message->IsAcknowledged == acknowledged)
            messages.push_back(message);
    }
    return messages;
}

bool DefaultLocalStorage::HasUnacknowledgedPlayerMessages()
{
    return !GetPlayerMessages(false).empty();
}

std::shared_ptr<PlayerMessage> DefaultLocalStorage::GetPlayerMessage(const std::string& messageCode)
{
    for (const auto& message : GetAllPlayerMessages()) {
        if (message->Code == messageCode)
            return message;
    }
    return nullptr;
}

bool DefaultLocalStorage::AcknowledgePlayerMessage(const std::string& messageCode)
{
    // Memory is marked only after the file store has accepted, so a refused message still shows as
    // unacknowledged in this run.
    return playerMessageFileDao->AcknowledgePlayerMessage(messageCode)
        && playerMessageInMemoryDao->AcknowledgePlayerMessage(messageCode);
}

// ---- Catalog ----

std::shared_ptr<Catalog> DefaultLocalStorage::GetCatalog()
{
    // Null before a start-up. Otherwise it is the held catalog itself, not a copy.
    return catalogInMemoryDao ? catalogInMemoryDao->GetCatalog() : nullptr;
}

bool DefaultLocalStorage::AddCatalog(const std::shared_ptr<Catalog>& catalog)
{
    // The given catalog is combined with the held one, and the result goes to both stores. Without
    // a held catalog the given one is taken as it is.
    const std::shared_ptr<Catalog> held = catalogInMemoryDao->GetCatalog();
    const std::shared_ptr<Catalog> kept = held ? held->Combine(catalog) : catalog;
    catalogFileDao->SetCatalog(kept);
    catalogInMemoryDao->SetCatalog(kept);
    return true;
}

bool DefaultLocalStorage::SetCatalog(const std::shared_ptr<Catalog>& catalog)
{
    catalogFileDao->SetCatalog(catalog);
    catalogInMemoryDao->SetCatalog(catalog);
    return true;
}

// Applies the store's texts to the catalog in memory. `Prices` maps a SKU to a Price or to a text,
// and the type of its values picks the overload of the price update. A SKU that matches no item
// changes nothing.
template <typename Prices>
void DefaultLocalStorage::updateItemsInMemory(
    const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const Prices& localizedPrices)
{
    for (const auto& [sku, name] : localizedNames)
        catalogInMemoryDao->UpdateLocalizedNameFromPaymentSource(sku, name);
    for (const auto& [sku, description] : localizedDescriptions)
        catalogInMemoryDao->UpdateLocalizedDescriptionFromPaymentSource(sku, description);
    for (const auto& [sku, price] : localizedPrices)
        catalogInMemoryDao->UpdateLocalizedPriceFromPaymentSource(sku, price);
}

// The template's body is in this source file, so the price types it serves are instantiated here:
// one for Price objects and one for texts, matching the two public overloads below.
template void DefaultLocalStorage::updateItemsInMemory(const TextsBySku&, const TextsBySku&, const PricesBySku&);
template void DefaultLocalStorage::updateItemsInMemory(const TextsBySku&, const TextsBySku&, const TextsBySku&);

void DefaultLocalStorage::UpdateItemsFromPaymentProvider(
    const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const PricesBySku& localizedPrices)
{
    // All items are changed in memory first and the catalog is then saved once as a whole. The
    // file store cannot do it item by item, as its update methods throw.
    updateItemsInMemory(localizedNames, localizedDescriptions, localizedPrices);
    if (const auto catalog = catalogInMemoryDao->GetCatalog())
        catalogFileDao->SetCatalog(catalog);
}

void DefaultLocalStorage::UpdateItemsFromPaymentProvider(
    const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const TextsBySku& localizedPrices)
{
    updateItemsInMemory(localizedNames, localizedDescriptions, localizedPrices);
    if (const auto catalog = catalogInMemoryDao->GetCatalog())
        catalogFileDao->SetCatalog(catalog);
}

bool DefaultLocalStorage::UpdateCatalog(
    const std::shared_ptr<Catalog>& catalog, bool forceUpdateCatalog, DateTime lastCatalogTimestamp)
{
    // An empty timestamp skips the update, even a forced one, and still counts as success. The
    // held catalog and its timestamp stay as they were.
    if (lastCatalogTimestamp.ticks() == DateTime().ticks())
        return true;
    // Forced means replace, otherwise combine with the held catalog. The timestamp is stored after
    // the catalog, so it does not run ahead of the data it describes.
    if (forceUpdateCatalog ? SetCatalog(catalog) : AddCatalog(catalog))
        SetCatalogTimestamp(lastCatalogTimestamp);
    return true;
}

bool DefaultLocalStorage::UpdateGoods(const GoodList& goods, bool forceUpdateGoods, DateTime lastGoodsTimestamp)
{
    if (lastGoodsTimestamp.ticks() == DateTime().ticks())
        return true;
    // With goods a and b held and b and c given, a forced update leaves b and c, and an ordinary
    // one leaves a, b and c. If storing fails the old timestamp stays. With goods turned off the
    // setter reports success, but SetGoodsTimestamp stores nothing either.
    if (forceUpdateGoods ? SetGoods(goods) : AddGoods(goods))
        SetGoodsTimestamp(lastGoodsTimestamp);
    return true;
}

void DefaultLocalStorage::LoadOfflineCatalog()
{
    const JsonMap resource = FileUtil::GetInstance().ReadResource(EconomyConstants::offlineCatalogDataFilePath);
    // A game without a packaged catalog is a normal case, so this is logged as information and the
    // storage stays unchanged.
    if (!resource) {
        EconomyLog::i(LOG_TAG, "Skipping offline catalog - no QorvexEconomyOfflineCatalogData.json found");
        return;
    }
    EconomyLog::i(LOG_TAG, "Loading offline catalog");
    // Goes through the factory's storage and not through this object, so the catalog lands in
    // whichever storage is in use.
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // The catalog is parsed against the currency codes already held, so the currencies have to be
    // in place before this is called.
    storage.UpdateCatalog(Parser::ParseCatalog(resource, storage.GetCurrencyCodes()),
        Parser::ParseCatalogForceUpdateFlag(resource), Parser::ParseLastCatalogTimestamp(resource));
    // The goods have their own force flag and timestamp, so they can be skipped while the catalog
    // is taken, or the other way round.
    storage.UpdateGoods(Parser::ParseGoods(resource), Parser::ParseGoodsForceUpdateFlag(resource),
        Parser::ParseLastGoodsTimestamp(resource));
    EconomyLog::i(LOG_TAG, "Loading offline catalog complete");
}

// ---- Purchase queue ----

bool DefaultLocalStorage::AddItemPurchaseToQueue(const std::string& requestId, const std::string& jsonText)
{
    // Only the log line is masked; both queues below receive the full text.
    EconomyLog::d(LOG_TAG, "AddItemPurchaseToQueue with id=" + requestId + " jsonData=" + withoutSecrets(jsonText));
    return transactionHistoryFileDao->AddItemPurchaseToQueue(requestId, jsonText)
        && transactionHistoryInMemoryDao->AddItemPurchaseToQueue(requestId, jsonText);
}

bool DefaultLocalStorage::DeleteItemPurchaseFromQueue(const std::string& requestId)
{
    // If the file store refuses, the entry stays in the memory queue too, so the purchase is not
    // forgotten in one place and kept in the other.
    return transactionHistoryFileDao->DeleteItemPurchaseFromQueue(requestId)
        && transactionHistoryInMemoryDao->DeleteItemPurchaseFromQueue(requestId);
}

bool DefaultLocalStorage::SetItemPurchasePendingApprovalInQueue(const std::string& requestId)
{
    return transactionHistoryFileDao->SetItemPurchasePendingApprovalInQueue(requestId)
        && transactionHistoryInMemoryDao->SetItemPurchasePendingApprovalInQueue(requestId);
}

Text DefaultLocalStorage::GetPurchaseVariantCode(const std::string& requestId)
{
    return transactionHistoryInMemoryDao->GetItemVariantFromQueue(requestId);
}

Text DefaultLocalStorage::GetTrackingId(const std::string& requestId)
{
    // Memory is asked first and the file queue only when memory has no answer.
    // GetPurchaseVariantCode and GetPurchasePendingApproval ask memory alone.
    const Text held = transactionHistoryInMemoryDao->GetTrackingId(requestId);
    return held ? held : transactionHistoryFileDao->GetTrackingIdFromQueue(requestId);
}

bool DefaultLocalStorage::GetPurchasePendingApproval(const std::string& requestId)
{
    return transactionHistoryInMemoryDao->GetPurchasePendingApproval(requestId);
}

JsonMap DefaultLocalStorage::GetPurchaseAdditionalProperties(const std::string& requestId)
{
    Text text = transactionHistoryInMemoryDao->GetAdditionalPropertiesFromQueue(requestId);
    if (!text)
        text = transactionHistoryFileDao->GetAdditionalPropertiesFromQueue(requestId);
    // Null when neither queue has properties for the request; otherwise the stored text is parsed
    // anew, so the caller may change the map freely.
    return text ? JsonText::ReadMap(*text) : nullptr;
}

// ---- Transactions ----

std::shared_ptr<TransactionRecord> DefaultLocalStorage::GetTransactionRecord(const std::string& transactionIdentifier)
{
    return transactionHistoryInMemoryDao->GetTransactionRecord(transactionIdentifier);
}

// Real-money additions and status changes call this right away, while virtual ones leave the flush
// to a later call. Whoever ends a session has to call it, or virtual changes still held back are
// not flushed.
void DefaultLocalStorage::SaveTransactionsToDisk()
{
    // Nothing is held back before a start-up or after a disposal.
    if (!started)
        return;
    EconomyLog::i(LOG_TAG, "Flush transactions and player data to disk");
    transactionHistoryFileDao->FlushVirtualTransactions();
    userAccountFileDao->FlushUserAccount();
}

int32_t DefaultLocalStorage::GetHighestIncurredCheckpoint()
{
    return transactionHistoryInMemoryDao->GetHighestIncurredCheckpoint();
}

// The common filter behind the getters below. It hands `test` two facts of each record in memory,
// whether it is a real-money purchase and its status, and collects those accepted in the order
// memory gives them. The records are shared with the store, so a later status change shows in a
// list fetched earlier.
template <typename Test>
TransactionRecordList DefaultLocalStorage::heldTransactions(Test test)
{
    TransactionRecordList records;
    for (const auto& record : transactionHistoryInMemoryDao->GetTransactionRecords()) {
        if (test(record->IsRealPurchase(), record->Status))
            records.push_back(record);
    }
    return records;
}

TransactionRecordList DefaultLocalStorage::GetPendingOrProcessedVirtualTransactions()
{
    return heldTransactions([](bool real, TransactionStatus status) {
        return !real && (status == TransactionStatus::Pending || status == TransactionStatus::Processed);
    });
}

// Given a virtual Pending, a virtual Incurred and a real Pending record, this returns the first
// two: the real one fails the first test whatever its status.
TransactionRecordList DefaultLocalStorage::GetPendingOrIncurredVirtualTransactions()
{
    return heldTransactions([](bool real, TransactionStatus status) {
        return !real && (status == TransactionStatus::Pending || status == TransactionStatus::Incurred);
    });
}

TransactionRecordList DefaultLocalStorage::GetPendingVirtualTransactions()
{
    return heldTransactions(
        [](bool real, TransactionStatus status) { return !real && status == TransactionStatus::Pending; });
}

TransactionRecordList DefaultLocalStorage::GetIncurredVirtualTransactions()
{
    return heldTransactions(
        [](bool real, TransactionStatus status) { return !real && status == TransactionStatus::Incurred; });
}

TransactionRecordList DefaultLocalStorage::GetPendingRealTransactions()
{
    // The same status as in GetPendingVirtualTransactions, but for real-money purchases; the two
    // lists never share a record.
    return heldTransactions(
        [](bool real, TransactionStatus status) { return real && status == TransactionStatus::Pending; });
}

TransactionRecordList DefaultLocalStorage::GetProcessedRealTransactions()
{
    return heldTransactions(
        [](bool real, TransactionStatus status) { return real && status == TransactionStatus::Processed; });
}

TransactionRecordList DefaultLocalStorage::GetFinishedRealTransactions()
{
    return heldTransactions(
        [](bool real, TransactionStatus status) { return real && status == TransactionStatus::Finished; });
}

TransactionRecordList DefaultLocalStorage::GetFailedRealTransactions()
{
    return heldTransactions(
        [](bool real, TransactionStatus status) { return real && status == TransactionStatus::Failed; });
}

bool DefaultLocalStorage::AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool)
{
    // Memory goes first here, and a record it refuses is not given to the file store. The unnamed
    // flag has no effect, and unlike a virtual transaction this one leaves the balances alone.
    const bool added = transactionHistoryInMemoryDao->AddRealTransactionRecord(record)
        && transactionHistoryFileDao->AddRealTransactionRecord(record);
    // Flushed whether or not the record was added, so other changes waiting in the file stores
    // reach the disk as well.
    SaveTransactionsToDisk();
    return added;
}

bool DefaultLocalStorage::AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet)
{
    // Both stores receive the same record object, which AddAdjustmentToTransaction has to allow
    // for. No flush is made here.
    const bool added = transactionHistoryInMemoryDao->AddVirtualTransactionRecord(record)
        && transactionHistoryFileDao->AddVirtualTransactionRecord(record);
    // The account follows the transaction even when its record was refused; the stored account too, so that a
    // restart before the service confirms it still shows it in the balances.
    userAccountInMemoryDao->ApplyTransaction(*record, isSet);
    userAccountFileDao->ApplyTransaction(*record, isSet);
    return added;
}

bool DefaultLocalStorage::DeleteRealTransactionRecord(const std::string&)
{
    // The device keeps every real-money record.
    return false;
}

bool DefaultLocalStorage::UpdateRealTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    // For updates the file store goes first, the reverse of adding. Memory keeps the old status if
    // the file store does not accept the change.
    const bool updated = transactionHistoryFileDao->UpdateRealTransactionStatus(transactionIdentifier, status)
        && transactionHistoryInMemoryDao->UpdateRealTransactionStatus(transactionIdentifier, status);
    SaveTransactionsToDisk();
    return updated;
}

bool DefaultLocalStorage::UpdateVirtualTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    // Unlike the real-money version this does not flush; the change waits for the next
    // SaveTransactionsToDisk.
    return transactionHistoryFileDao->UpdateVirtualTransactionStatus(transactionIdentifier, status)
        && transactionHistoryInMemoryDao->UpdateVirtualTransactionStatus(transactionIdentifier, status);
}

bool DefaultLocalStorage::UpdateRealTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status)
{
    const bool updated =
        transactionHistoryFileDao->UpdateRealTransactionDigestAndStatus(transactionIdentifier, digest, status)
        && transactionHistoryInMemoryDao->UpdateRealTransactionDigestAndStatus(transactionIdentifier, digest, status);
    SaveTransactionsToDisk();
    return updated;
}

bool DefaultLocalStorage::UpdateVirtualTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status)
{
    return transactionHistoryFileDao->UpdateVirtualTransactionDigestAndStatus(transactionIdentifier, digest, status)
        && transactionHistoryInMemoryDao->UpdateVirtualTransactionDigestAndStatus(
            transactionIdentifier, digest, status);
}

bool DefaultLocalStorage::UpdateTransactionTrack(const std::string& transactionIdentifier, int32_t track)
{
    return transactionHistoryFileDao->UpdateVirtualTransactionTrack(transactionIdentifier, track)
        && transactionHistoryInMemoryDao->UpdateVirtualTransactionTrack(transactionIdentifier, track);
}

bool DefaultLocalStorage::DeleteTransactionRecord(const std::string& transactionIdentifier)
{
    // Removes the record only. What the transaction did to the balances and inventory stays.
    return transactionHistoryFileDao->DeleteVirtualTransactionRecord(transactionIdentifier)
        && transactionHistoryInMemoryDao->DeleteVirtualTransactionRecord(transactionIdentifier);
}

bool DefaultLocalStorage::AddAdjustmentToTransaction(
    const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    // When the file store refuses, the call ends before the account is touched, so balances do not
    // change without a record of why.
    if (!transactionHistoryFileDao->AddAdjustmentToVirtualTransaction(transactionIdentifier, adjustment))
        return false;
    // Both stores hold the very same record, which must take the adjustment only once.
    const bool shared = transactionHistoryInMemoryDao->GetTransactionRecord(transactionIdentifier)
        == transactionHistoryFileDao->GetCachedTransactionRecord(transactionIdentifier);
    // If both lookups give the same object, the file store's call has already changed the record
    // memory sees, and the second call is left out: an adjustment of 50 would otherwise stand in
    // it twice. If they are separate objects, memory's own record needs the call.
    if (!shared && !transactionHistoryInMemoryDao->AddAdjustmentToVirtualTransaction(transactionIdentifier, adjustment))
        return false;
    // The account is held separately in each store, so here both must apply the adjustment, even
    // when the record itself is shared.
    userAccountInMemoryDao->ApplyAccountAdjustment(*adjustment);
    userAccountFileDao->ApplyAccountAdjustment(*adjustment);
    return true;
}

// ---- Timestamps, identity, track and server time ----

void DefaultLocalStorage::SetCatalogTimestamp(DateTime timestamp)
{
    userAccountFileDao->SetCatalogTimestamp(timestamp);
    userAccountInMemoryDao->SetCatalogTimestamp(timestamp);
}

DateTime DefaultLocalStorage::GetCatalogTimestamp()
{
    return userAccountInMemoryDao->GetCatalogTimestamp();
}

void DefaultLocalStorage::SetGoodsTimestamp(DateTime timestamp)
{
    // Without goods no timestamp is kept either, so the stored one does not claim goods that were
    // not saved.
    if (goodsDisabled())
        return;
    userAccountFileDao->SetGoodsTimestamp(timestamp);
    userAccountInMemoryDao->SetGoodsTimestamp(timestamp);
}

DateTime DefaultLocalStorage::GetGoodsTimestamp()
{
    return userAccountInMemoryDao->GetGoodsTimestamp();
}

std::string DefaultLocalStorage::GetLoginIdentification()
{
    // An empty string stands for no login, as it is before one was set.
    return userAccountInMemoryDao->GetLoginIdentification().value_or("");
}

// Changes the name on the data and wipes nothing. The choice between keeping and wiping is made
// only in Startup.
void DefaultLocalStorage::SetLoginIdentification(const std::string& loginIdentification)
{
    userAccountFileDao->SetLoginIdentification(loginIdentification);
    userAccountInMemoryDao->SetLoginIdentification(loginIdentification);
}

int32_t DefaultLocalStorage::GetTrack()
{
    return userAccountInMemoryDao->GetTrack();
}

bool DefaultLocalStorage::SetTrack(int32_t track)
{
    return userAccountFileDao->SetTrack(track) && userAccountInMemoryDao->SetTrack(track);
}

void DefaultLocalStorage::UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint)
{
    // Both stores get the same track and checkpoint, whatever the other did, and the result is
    // flushed at once so that a restart finds the new track.
    transactionHistoryFileDao->UpdateIncurredVirtualTransactionsTrack(track, checkpoint);
    transactionHistoryInMemoryDao->UpdateIncurredVirtualTransactionsTrack(track, checkpoint);
    SaveTransactionsToDisk();
}

void DefaultLocalStorage::UpdateIncurredTransactionsStatus(const platform::List<std::string>& transactionIds)
{
    // The identifiers go to both stores, and the flush follows at once, as with the track.
    transactionHistoryFileDao->UpdateIncurredVirtualTransactionsStatus(transactionIds);
    transactionHistoryInMemoryDao->UpdateIncurredVirtualTransactionsStatus(transactionIds);
    SaveTransactionsToDisk();
}

void DefaultLocalStorage::SyncServerTime(DateTime serverTime)
{
    // An empty time is refused, as the offset would otherwise span the whole time since the
    // calendar's first day. The offset held before stays in use.
    if (serverTime.ticks() == DateTime().ticks()) {
        EconomyLog::e(LOG_TAG, "Cannot sync server time due to invalid value");
        return;
    }
    // Both clocks in UTC: a positive offset means the device reads later than the server.
    SetServerTimeOffset(platform::Time::utcNow() - serverTime);
}

// The offset is device time minus server time: with the device at 12:05 and the server at 12:00 it
// is five minutes, and taking it off the device's clock gives the server's time.
TimeSpan DefaultLocalStorage::GetServerTimeOffset()
{
    return userAccountInMemoryDao->GetServerTimeOffset();
}

bool DefaultLocalStorage::SetServerTimeOffset(TimeSpan offset)
{
    return userAccountFileDao->SetServerTimeOffset(offset) && userAccountInMemoryDao->SetServerTimeOffset(offset);
}

// ---- Counters ----

void DefaultLocalStorage::AddCounter(const Counter& counter)
{
    // What is counted or tracked before the stores exist has nowhere to go.
    if (countersInMemoryDao)
        countersInMemoryDao->AddCounter(counter);
}

// Asks only about counts added since the last PrepareCountersForSync; totals already prepared but
// not yet sent are the matter of IsCountersCollectionEmpty.
bool DefaultLocalStorage::ActiveCountersExist()
{
    return countersInMemoryDao->ActiveCountersExist();
}

std::shared_ptr<CountersCollection> DefaultLocalStorage::PrepareCountersForSync()
{
    // Moves the new counts into the totals and returns the live totals. After a failed send they
    // are still there, and the next call adds to them.
    return countersInMemoryDao->PrepareCountersForSync();
}

bool DefaultLocalStorage::IsCountersCollectionEmpty()
{
    const auto collection = countersInMemoryDao->GetCountersCollection();
    // Looks at the totals alone, so it can be true while new counts are still waiting to be
    // prepared.
    return !collection || collection->IsEmpty();
}

std::shared_ptr<CountersCollection> DefaultLocalStorage::GetCountersCollection()
{
    return countersInMemoryDao->GetCountersCollection();
}

// Clears the totals on disk and in memory once they are no longer needed. Counts added since the
// last preparation are kept for the next one.
void DefaultLocalStorage::WipeCountersCollection()
{
    countersFileDao->WipeAll();
    countersInMemoryDao->WipeCountersCollection();
}

// Saves the totals only. New counts reach the disk after PrepareCountersForSync has added them in,
// so that call comes first.
void DefaultLocalStorage::PersistCountersCollection()
{
    if (const auto collection = countersInMemoryDao->GetCountersCollection())
        countersFileDao->SetCountersCollection(collection);
}

// ---- Player data, game config and build version ----

bool DefaultLocalStorage::StorePlayerData(const std::shared_ptr<EconomyPlayerData>& playerData, bool ignoreConfigs)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // The parts are stored one after another and the first failure ends the call; parts stored
    // before it are not taken back.
    if (!storage.SetBalances(playerData->KeyedBalances()))
        return false;
    if (!storage.SetInventory(playerData->Inventory()))
        return false;
    if (!storage.SetInventoryExpiries(playerData->InventoryExpiries()))
        return false;
    // With ignoreConfigs the held cohorts stay as they are, and only balances, inventory and
    // expiries are replaced.
    if (ignoreConfigs)
        return true;
    return storage.SetCohorts(playerData->Cohorts());
}

EconomyGameConfigData DefaultLocalStorage::GetGameConfig()
{
    return GetLocalGameConfig();
}

bool DefaultLocalStorage::SetGameConfig(const EconomyGameConfigData& gameConfigData)
{
    return SetLocalGameConfig(gameConfigData);
}

EconomyGameConfigData DefaultLocalStorage::GetLocalGameConfig()
{
    // Read anew each time: the stored config counts only while its signature holds.
    EconomyGameConfigData stored =
        Parser::ParseGameConfig(FileUtil::GetInstance().ReadOne(FileUtil::DatabaseType::GameConfigData));
    if (Parser::CheckGameConfigDataSignature(stored))
        return stored;
    EconomyLog::i(LOG_TAG, "Reverting back to original game config");
    // Falling back does not erase the stored config, so the next call reads and tests it again,
    // and a valid one written meanwhile takes effect at once.
    const JsonMap packaged = FileUtil::GetInstance().ReadResource(EconomyConstants::gameConfigDataFilePath);
    EconomyLog::i(LOG_TAG, "Reverted back to original game config");
    return Parser::ParseGameConfig(packaged);
}

// Writes the config as given, without testing its signature; that happens on each read in
// GetLocalGameConfig.
bool DefaultLocalStorage::SetLocalGameConfig(const EconomyGameConfigData& gameConfigData)
{
    FileUtil::GetInstance().WriteOne(FileUtil::DatabaseType::GameConfigData, gameConfigData.ToDictionary());
    return true;
}

Text DefaultLocalStorage::GetEconomySDKVersion()
{
    // Only a version that was found is kept, so that a missing one is looked for again.
    if (!economySDKVersion)
        economySDKVersion =
            Parser::ParseBuildVersion(FileUtil::GetInstance().ReadResource(EconomyConstants::gameVersionDataFilePath));
    return economySDKVersion;
}

// ---- Tracking events ----

bool DefaultLocalStorage::eventsAreSent()
{
    // An event send interval of 0 turns the events off, and they are not kept either.
    return EconomyConfiguration::GetInstance().GameConfig().EventSerderInterval() != 0;
}

// The store is tested first, so the game config is not consulted before a start-up.
bool DefaultLocalStorage::keepsEvents()
{
    return trackingEventsInMemoryDao && eventsAreSent();
}

TrackingEventList DefaultLocalStorage::GetAllEvents()
{
    // Before a start-up the list is empty, and events are given whatever the send interval is.
    return trackingEventsInMemoryDao ? trackingEventsInMemoryDao->allEvents() : TrackingEventList();
}

void DefaultLocalStorage::DeleteAllEvents()
{
    trackingEventsFileDao->DeleteAllEvents();
    trackingEventsInMemoryDao->wipeAll();
}

TrackingEventList DefaultLocalStorage::GetEventsByNumber(int32_t numberToGet)
{
    // When the queue gives no result the caller gets an empty list, so it need not tell the two
    // apart.
    return trackingEventsInMemoryDao->GetEventsByNumber(numberToGet).value_or(TrackingEventList());
}

// Does not ask keepsEvents, so events queued earlier can still be removed after the interval was
// set to 0. Both stores are cleared of them, or the next Startup would load them from the file
// again.
void DefaultLocalStorage::DeleteEventsFromQueue(const TrackingEventList& events)
{
    trackingEventsInMemoryDao->DeleteEventsFromQueue(events);
    trackingEventsFileDao->DeleteEventsFromQueue(events);
}

void DefaultLocalStorage::UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& trackingEvent)
{
    if (!keepsEvents())
        return;
    trackingEventsInMemoryDao->UpdateEventInQueue(trackingEvent);
    trackingEventsFileDao->UpdateEventInQueue(trackingEvent);
}

// An event is dropped without notice when events are off or no stores exist. Otherwise it goes to
// both stores: memory serves this run, and the file brings it back at the next Startup.
void DefaultLocalStorage::AddEventToQueue(const std::shared_ptr<TrackingEvent>& trackingEvent)
{
    if (!keepsEvents())
        return;
    trackingEventsInMemoryDao->AddEventToQueue(trackingEvent);
    trackingEventsFileDao->AddEventToQueue(trackingEvent);
}

// ---- Distinct transaction identifiers ----

bool DefaultLocalStorage::IsTransactionIdDistinct(const std::string& transactionIdentifier)
{
    // Memory alone is asked; Startup filled it with the identifiers from the file, so those of
    // earlier runs count too.
    return transactionHistoryInMemoryDao->IsTransactionIdDistinct(transactionIdentifier);
}

bool DefaultLocalStorage::InsertDistinctTransactionId(const std::string& transactionIdentifier)
{
    // Memory goes first, and an identifier it refuses is not written to the file. The file copy is
    // what lets the next run recognise the transaction.
    return transactionHistoryInMemoryDao->InsertDistinctTransactionId(transactionIdentifier)
        && transactionHistoryFileDao->InsertDistinctTransactionId(transactionIdentifier);
}

} // namespace economy
