/*
 * Carries out the storage writes of a web run by passing each one to a data object held in memory,
 * or to the stored records for part of the transaction history. Startup builds the data objects
 * and copies the stored purchase queue and transaction records into memory; the methods that write
 * through them need it to have run, since they use the pointers without a check. Real-money
 * records are changed in the stored history, virtual ones in memory, where the account is changed
 * along with them. OnDispose drops all the data objects, and a later Startup can build them anew.
 */
#include "economy/storage/WebLocalStorage.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Catalog.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/CatalogDao.h"
#include "economy/storage/PlayerMessageDao.h"
#include "economy/storage/TransactionHistoryDao.h"
#include "economy/storage/UserAccountDao.h"
#include "economy/tracking/TrackHelper.h"

namespace economy {

using platform::DateTime;

// The instance is built on the first call and lives to the end of the process. Building it creates
// no data objects, so Startup still has to follow.
WebLocalStorage& WebLocalStorage::GetInstance()
{
    static WebLocalStorage instance;
    return instance;
}

// Clearing the flag is what lets the next Startup build new data objects; with it still set,
// Startup would return at once and leave the pointers null. The stored transaction history isn't
// wiped here, so the next Startup reads it back.
void WebLocalStorage::OnDispose()
{
    started = false;
    configurationDataInMemoryDao.reset();
    goodsInMemoryDao.reset();
    playerMessageInMemoryDao.reset();
    userAccountInMemoryDao.reset();
    catalogInMemoryDao.reset();
    transactionHistoryInMemoryDao.reset();
    transactionHistoryFileDao.reset();
    countersInMemoryDao.reset();
    trackingEventsInMemoryDao.reset();
}

// A second call changes nothing: after Startup("a"), Startup("b") returns true, keeps the data of
// the first call and doesn't log the new login. To start for another login, OnDispose has to come
// first.
bool WebLocalStorage::Startup(const std::string& loginIdentification)
{
    if (started)
        return true;
    configurationDataInMemoryDao = std::make_shared<ConfigurationDataInMemoryDao>();
    goodsInMemoryDao = std::make_shared<GoodsInMemoryDao>();
    playerMessageInMemoryDao = std::make_shared<PlayerMessageInMemoryDao>();
    userAccountInMemoryDao = std::make_shared<UserAccountInMemoryDao>();
    catalogInMemoryDao = std::make_shared<CatalogInMemoryDao>();
    transactionHistoryInMemoryDao = std::make_shared<TransactionHistoryInMemoryDao>();
    transactionHistoryFileDao = std::make_shared<TransactionHistoryFileDao>();
    countersInMemoryDao = std::make_shared<CountersInMemoryDao>();
    trackingEventsInMemoryDao = std::make_shared<TrackingEventInMemoryDao>();
    EconomyLog::i(LOG_TAG, "New web startup detected: " + loginIdentification);
    TrackHelper::LogStartupWebUser();
    // The history in memory starts as a copy of the stored one, so purchases left open by an
    // earlier run are known again. Both data objects must exist by now.
    transactionHistoryInMemoryDao->SetItemPurchaseQueue(transactionHistoryFileDao->GetItemPurchaseQueue());
    transactionHistoryInMemoryDao->SetTransactionRecords(transactionHistoryFileDao->GetTransactionRecords());
    // Set last, so if a step above throws, the next call builds everything again instead of taking
    // a half-filled storage for a started one.
    started = true;
    return true;
}

// Needs a finished Startup and leaves the storage started, with the same data objects emptied.
void WebLocalStorage::WipeAll()
{
    configurationDataInMemoryDao->WipeAll();
    goodsInMemoryDao->WipeAll();
    userAccountInMemoryDao->WipeAll();
    playerMessageInMemoryDao->WipeAll();
    catalogInMemoryDao->WipeAll();
    countersInMemoryDao->WipeAll();
    trackingEventsInMemoryDao->wipeAll();
    // Both copies of the history have to go: with the stored one left, the next Startup would load
    // its records back into memory.
    transactionHistoryFileDao->WipeAll();
    transactionHistoryInMemoryDao->WipeAll();
}

bool WebLocalStorage::SetCurrencies(const CurrencyList& currencies)
{
    return configurationDataInMemoryDao->SetCurrencies(currencies);
}

// With goods disabled the list is dropped and the answer is still true, so a caller can't take the
// setting for a failed write.
bool WebLocalStorage::AddGoods(const GoodList& goods)
{
    return goodsDisabled() || goodsInMemoryDao->AddGoods(goods);
}

bool WebLocalStorage::SetGoods(const GoodList& goods)
{
    return goodsDisabled() || goodsInMemoryDao->SetGoods(goods);
}

// The answer is true whatever the data object returns, as it is for inventory, expiries, balances,
// track and server time offset.
bool WebLocalStorage::SetCohorts(const CohortList& cohorts)
{
    userAccountInMemoryDao->SetCohorts(cohorts);
    return true;
}

bool WebLocalStorage::SetInventory(const AmountsByCode& inventory)
{
    userAccountInMemoryDao->SetInventory(inventory);
    return true;
}

bool WebLocalStorage::SetInventoryExpiries(const ExpiriesByCode& inventoryExpiries)
{
    userAccountInMemoryDao->SetInventoryExpiries(inventoryExpiries);
    return true;
}

bool WebLocalStorage::SetBalances(const AmountsByCode& balances)
{
    userAccountInMemoryDao->SetBalances(balances);
    return true;
}

// Here the data object's own answer is passed on, so false can reach the caller.
bool WebLocalStorage::AcknowledgePlayerMessage(const std::string& messageCode)
{
    return playerMessageInMemoryDao->AcknowledgePlayerMessage(messageCode);
}

bool WebLocalStorage::SetPlayerMessages(const PlayerMessageList& playerMessages)
{
    return playerMessageInMemoryDao->SetPlayerMessages(playerMessages);
}

bool WebLocalStorage::AddCatalog(const std::shared_ptr<Catalog>& catalog)
{
    // With a catalog already held, the result of combining the two replaces it; with none held,
    // the new catalog is stored as it came. SetCatalog skips the combining and replaces outright.
    const std::shared_ptr<Catalog> held = catalogInMemoryDao->GetCatalog();
    return catalogInMemoryDao->SetCatalog(held ? held->Combine(catalog) : catalog);
}

bool WebLocalStorage::SetCatalog(const std::shared_ptr<Catalog>& catalog)
{
    return catalogInMemoryDao->SetCatalog(catalog);
}

// The two overloads differ only in the type of the prices, Price values here and plain text in the
// next one, and both end in updateItemsInMemory.
void WebLocalStorage::UpdateItemsFromPaymentProvider(
    const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const PricesBySku& localizedPrices)
{
    updateItemsInMemory(localizedNames, localizedDescriptions, localizedPrices);
}

void WebLocalStorage::UpdateItemsFromPaymentProvider(
    const TextsBySku& localizedNames, const TextsBySku& localizedDescriptions, const TextsBySku& localizedPrices)
{
    updateItemsInMemory(localizedNames, localizedDescriptions, localizedPrices);
}

void WebLocalStorage::SaveTransactionsToDisk()
{
    // Nothing is held back for a flush here.
}

// The record must not be null, as it is dereferenced for the account. With a balance of 100 and an
// adjustment of 20, isSet false leads to 120 and isSet true to 20. The returned value speaks of
// the history alone.
bool WebLocalStorage::AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record, bool isSet)
{
    const bool added = transactionHistoryInMemoryDao->AddVirtualTransactionRecord(record);
    userAccountInMemoryDao->ApplyTransaction(*record, isSet);
    return added;
}

// Touches the stored history only; a copy loaded into memory at Startup stays there.
bool WebLocalStorage::DeleteRealTransactionRecord(const std::string& transactionIdentifier)
{
    return transactionHistoryFileDao->DeleteRealTransactionRecord(transactionIdentifier);
}

bool WebLocalStorage::UpdateVirtualTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status)
{
    return transactionHistoryInMemoryDao->UpdateVirtualTransactionStatus(transactionIdentifier, status);
}

bool WebLocalStorage::UpdateRealTransactionStatus(const std::string& transactionIdentifier, TransactionStatus status)
{
    // A real-money purchase that is done with leaves the stored history; the record in memory keeps its status.
    if (status == TransactionStatus::Finished || status == TransactionStatus::Failed)
        return transactionHistoryFileDao->DeleteRealTransactionRecord(transactionIdentifier);
    // The order matters through the short circuit: the record in memory changes only after the
    // stored update has succeeded, so a failed write leaves memory at the old status and returns
    // false.
    const bool updated = transactionHistoryFileDao->UpdateRealTransactionStatus(transactionIdentifier, status)
        && transactionHistoryInMemoryDao->UpdateRealTransactionStatus(transactionIdentifier, status);
    SaveTransactionsToDisk();
    return updated;
}

bool WebLocalStorage::UpdateVirtualTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const std::string& digest, TransactionStatus status)
{
    return transactionHistoryInMemoryDao->UpdateVirtualTransactionDigestAndStatus(
        transactionIdentifier, digest, status);
}

// Reaches virtual transactions in memory only; the stored history isn't touched.
bool WebLocalStorage::UpdateTransactionTrack(const std::string& transactionIdentifier, int32_t track)
{
    return transactionHistoryInMemoryDao->UpdateVirtualTransactionTrack(transactionIdentifier, track);
}

// Removes the record alone. Balances and goods that the transaction has already changed stay as
// they are.
bool WebLocalStorage::DeleteTransactionRecord(const std::string& transactionIdentifier)
{
    return transactionHistoryInMemoryDao->DeleteVirtualTransactionRecord(transactionIdentifier);
}

bool WebLocalStorage::AddAdjustmentToTransaction(
    const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    const bool added =
        transactionHistoryInMemoryDao->AddAdjustmentToVirtualTransaction(transactionIdentifier, adjustment);
    // The account follows the history: if the transaction doesn't take the adjustment, balances
    // and goods stay unchanged and the caller gets false.
    if (added)
        userAccountInMemoryDao->ApplyAccountAdjustment(*adjustment);
    return added;
}

void WebLocalStorage::SetCatalogTimestamp(DateTime timestamp)
{
    userAccountInMemoryDao->SetCatalogTimestamp(timestamp);
}

void WebLocalStorage::SetGoodsTimestamp(DateTime timestamp)
{
    // Goods that are disabled are never stored by AddGoods or SetGoods, so their timestamp isn't
    // moved either. The catalog's timestamp has no such condition.
    if (!goodsDisabled())
        userAccountInMemoryDao->SetGoodsTimestamp(timestamp);
}

void WebLocalStorage::SetLoginIdentification(const std::string& loginIdentification)
{
    // The account keeps an optional text, and a plain string converts to one that is set, so this
    // call can't return the login to its unset state.
    userAccountInMemoryDao->SetLoginIdentification(loginIdentification);
}

bool WebLocalStorage::SetTrack(int32_t track)
{
    userAccountInMemoryDao->SetTrack(track);
    return true;
}

void WebLocalStorage::UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint)
{
    transactionHistoryInMemoryDao->UpdateIncurredVirtualTransactionsTrack(track, checkpoint);
    SaveTransactionsToDisk();
}

void WebLocalStorage::UpdateIncurredTransactionsStatus(const platform::List<std::string>& transactionIds)
{
    transactionHistoryInMemoryDao->UpdateIncurredVirtualTransactionsStatus(transactionIds);
    SaveTransactionsToDisk();
}

void WebLocalStorage::PersistCountersCollection()
{
    // The counters live only as long as the run.
}

void WebLocalStorage::WipeCountersCollection()
{
    countersInMemoryDao->WipeCountersCollection();
}

bool WebLocalStorage::SetServerTimeOffset(platform::TimeSpan offset)
{
    userAccountInMemoryDao->SetServerTimeOffset(offset);
    return true;
}

// An event is dropped without notice when events aren't kept. Updates obey the same condition,
// while the two deletes below run regardless, so events already queued can still be cleared.
void WebLocalStorage::AddEventToQueue(const std::shared_ptr<TrackingEvent>& trackingEvent)
{
    if (keepsEvents())
        trackingEventsInMemoryDao->AddEventToQueue(trackingEvent);
}

void WebLocalStorage::UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& trackingEvent)
{
    if (keepsEvents())
        trackingEventsInMemoryDao->UpdateEventInQueue(trackingEvent);
}

void WebLocalStorage::DeleteEventsFromQueue(const TrackingEventList& events)
{
    trackingEventsInMemoryDao->DeleteEventsFromQueue(events);
}

void WebLocalStorage::DeleteAllEvents()
{
    trackingEventsInMemoryDao->wipeAll();
}

} // namespace economy
