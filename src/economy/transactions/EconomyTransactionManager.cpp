/*
 * Moves virtual transactions through three stages: ongoing objects in a map by identifier,
 * incurred records in a second map, and pending records in a queue to be sent. The Begin methods
 * and oneShot register an object, TransactionIncurred moves its record to the second map, and the
 * commit methods move records to the queue and trigger sending. Startup refills the last two
 * stages from local storage, and Clear empties all three. Where transactionsLock and
 * transactionQueueLock are held together, transactionsLock is taken first, and new code must keep
 * that order to avoid a deadlock.
 */
#include "economy/transactions/EconomyTransactionManager.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Item.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransaction.h"
#include "economy/transactions/EconomyTransactionPool.h"

#include <algorithm>
#include <stdexcept>

namespace economy {

void EconomyTransactionManager::Startup()
{
    std::lock_guard lock(startupLock);
    // A repeated start does nothing until Clear resets the flag, so the stored records are not
    // loaded over the ones in memory.
    if (hasStarted)
        return;
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    for (const Record& record : storage.GetIncurredVirtualTransactions())
        incurredTransactions.set(record->TransactionIdentifier.value_or(""), record);
    // Stored pending records go through the same checks as new ones, so a record that is already
    // queued is not added twice.
    for (const Record& record : storage.GetPendingVirtualTransactions())
        AddTransactionToQueue(record);
    hasStarted = true;
}

// Takes the locks one after another and releases each before the next, so no lock order arises
// here. The flag is reset last, which lets the next Startup load from storage again.
void EconomyTransactionManager::Clear()
{
    {
        std::lock_guard lock(transactionsLock);
        for (const auto& [id, transaction] : ongoingTransactions)
            EconomyTransactionPool::Recycle(transaction);
        ongoingTransactions.clear();
        incurredTransactions.clear();
    }
    {
        std::lock_guard lock(transactionQueueLock);
        transactionQueue.clear();
    }
    {
        // A send in flight or a pause is forgotten with it: its answer would reach a manager that no longer holds
        // the records, and must not hold back the sends of the next start-up.
        std::lock_guard lock(sendTransactionsToServerLock);
        isSendingTransactionsToServer = false;
        pauseSendingTransactions = false;
    }
    std::lock_guard lock(startupLock);
    hasStarted = false;
}

void EconomyTransactionManager::registerTransaction(const std::shared_ptr<EconomyTransaction>& transaction)
{
    std::lock_guard lock(transactionsLock);
    ongoingTransactions.set(transaction->TransactionIdentifier(), transaction);
}

// Does nothing for an unknown identifier, so it may be called for a transaction that has already
// left the ongoing map.
void EconomyTransactionManager::unregister(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    if (auto found = ongoingTransactions.find(transactionId)) {
        EconomyTransactionPool::Recycle(*found);
        ongoingTransactions.remove(transactionId);
    }
}

std::shared_ptr<EconomyTransaction> EconomyTransactionManager::BeginTransaction(
    Text reason, int32_t checkpoint, int32_t track, bool isSet)
{
    auto transaction = EconomyTransactionPool::NewEconomyTransaction();
    transaction->BeginTransaction(
        nullptr, std::move(reason), checkpoint, track, Snid::None, std::nullopt, false, isSet);
    // Registered after the begin, so a begin that throws leaves no entry in the ongoing map.
    registerTransaction(transaction);
    return transaction;
}

// Takes an identifier chosen by the caller and returns false, without starting anything, if
// storage has seen it before.
bool EconomyTransactionManager::BeginTransaction(
    const std::string& transactionId, Text reason, int32_t checkpoint, int32_t track, bool isSet)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    if (!storage.IsTransactionIdDistinct(transactionId)) {
        EconomyLog::i(LOG_TAG, "Duplicate Transaction Identifier for Virtual Transaction detected");
        return false;
    }
    auto transaction = EconomyTransactionPool::NewEconomyTransaction(transactionId);
    transaction->BeginTransaction(
        nullptr, std::move(reason), checkpoint, track, Snid::None, std::nullopt, false, isSet);
    registerTransaction(transaction);
    // The identifier is recorded as used after the begin has succeeded. If the begin throws, the
    // same identifier can be tried again.
    storage.InsertDistinctTransactionId(transactionId);
    return true;
}

// Differs from a plain begin in two ways: the record has a receiver, and the transfer flag is
// true, which TransferCurrency and TransferGood require.
std::shared_ptr<EconomyTransaction> EconomyTransactionManager::BeginTransferTransaction(
    Text reason, int32_t checkpoint, int32_t track, Snid receiverSnid, Text receiverQid)
{
    auto transaction = EconomyTransactionPool::NewEconomyTransaction();
    transaction->BeginTransaction(
        nullptr, std::move(reason), checkpoint, track, receiverSnid, std::move(receiverQid), true, false);
    registerTransaction(transaction);
    return transaction;
}

// Logs a warning when the identifier is unknown, which HasActiveTransaction does not do.
bool EconomyTransactionManager::IsInvalidId(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    if (ongoingTransactions.contains(transactionId))
        return false;
    EconomyLog::w(LOG_TAG, "No ongoing transaction found with id " + transactionId + ". Did you already commit it?");
    return true;
}

bool EconomyTransactionManager::HasActiveTransaction(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    return ongoingTransactions.contains(transactionId);
}

std::shared_ptr<EconomyTransaction> EconomyTransactionManager::ongoingTransaction(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    // IsInvalidId takes transactionsLock again on the same thread, so the mutex must be a
    // recursive one. Holding it from the check to the lookup keeps another thread from removing
    // the entry in between, which would leave nothing to dereference.
    if (IsInvalidId(transactionId))
        return nullptr;
    return *ongoingTransactions.find(transactionId);
}

bool EconomyTransactionManager::HasTransactions()
{
    std::lock_guard lock(transactionsLock);
    std::lock_guard queueLock(transactionQueueLock);
    // Transactions that are still ongoing do not count here, just incurred and queued ones.
    return !incurredTransactions.empty() || !transactionQueue.empty();
}

void EconomyTransactionManager::ValidateCurrencyCode(const Text& currencyCode)
{
    EconomyTransaction::ValidateCurrencyCode(currencyCode);
}

// Runs an item transaction from start to end within one call and returns its identifier, also when
// the transaction was discarded for lack of balance.
std::string EconomyTransactionManager::oneShot(const std::shared_ptr<Item>& item, const Text& currencyCode,
    int64_t quantity, int32_t checkpoint, int32_t track, bool gift, Snid snid, Text qid)
{
    auto transaction = EconomyTransactionPool::NewEconomyTransaction();
    const std::string identifier = transaction->TransactionIdentifier();
    // Registered before the work starts, because the incur happens inside the calls below.
    // TransactionIncurred ignores an identifier that is not in the ongoing map, and a commit would
    // then not find the record.
    registerTransaction(transaction);
    // Stays null without a currency, and addPrice then charges nothing. For that reason a missing
    // price is replaced by a zero price that names the currency: addPrice looks that currency up
    // on the item, finds no price and throws, instead of giving the item away.
    std::shared_ptr<Price> price;
    if (currencyCode) {
        price = item->GetVirtualPrice(*currencyCode);
        // No price in that currency: the step of payment is refused, with the currency named.
        if (!price)
            price = std::make_shared<Price>(sdk::Decimal(0), currencyCode);
    }
    try {
        if (gift)
            transaction->PurchaseVirtualGift(item, price, quantity, checkpoint, track, snid, std::move(qid));
        else
            transaction->CreateVirtualTransaction(item, price, quantity, checkpoint, track);
    } catch (...) {
        // Takes the failed transaction out of the ongoing map before the exception goes on to the
        // caller.
        unregister(identifier);
        throw;
    }
    EconomyTransactionPool::Recycle(transaction);
    return identifier;
}

namespace {

// The quantity multiplies the item's adjustments and its price, so a negative one would turn
// grants and costs around, and zero would make them 0.
void checkQuantity(int64_t quantity)
{
    if (quantity <= 0)
        throw std::invalid_argument("quantity must be greater than zero");
}

} // namespace

std::string EconomyTransactionManager::PurchaseVirtual(
    const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity, int32_t checkpoint, int32_t track)
{
    checkQuantity(quantity);
    if (item->Stereotype != Stereotype::Purchasable && item->Stereotype != Stereotype::Subscription)
        throw std::invalid_argument("item's stereotype must be purchasable or subscription");
    // A free item needs no currency. For other items an absent code throws here, before a
    // transaction is created.
    if (!item->IsFree)
        ValidateCurrencyCode(currencyCode);
    return oneShot(item, currencyCode, quantity, checkpoint, track, false, Snid::None, std::nullopt);
}

std::string EconomyTransactionManager::RewardVirtual(
    const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track)
{
    checkQuantity(quantity);
    if (item->Stereotype != Stereotype::Reward)
        throw std::invalid_argument("item's stereotype must be reward");
    // No currency is passed, so there is no price step: what the item grants or costs comes from
    // its own adjustments. SpendVirtual and ExchangeVirtual work the same way.
    return oneShot(item, std::nullopt, quantity, checkpoint, track, false, Snid::None, std::nullopt);
}

std::string EconomyTransactionManager::SpendVirtual(
    const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track)
{
    checkQuantity(quantity);
    if (item->Stereotype != Stereotype::Spend)
        throw std::invalid_argument("item's stereotype must be spend");
    return oneShot(item, std::nullopt, quantity, checkpoint, track, false, Snid::None, std::nullopt);
}

std::string EconomyTransactionManager::ExchangeVirtual(
    const std::shared_ptr<Item>& item, int64_t quantity, int32_t checkpoint, int32_t track)
{
    checkQuantity(quantity);
    if (item->Stereotype != Stereotype::Exchange)
        throw std::invalid_argument("item's stereotype must be exchange");
    return oneShot(item, std::nullopt, quantity, checkpoint, track, false, Snid::None, std::nullopt);
}

std::string EconomyTransactionManager::PurchaseVirtualGift(const std::shared_ptr<Item>& item, const Text& currencyCode,
    int64_t quantity, int32_t checkpoint, int32_t track, Snid snid, Text qid)
{
    checkQuantity(quantity);
    // Unlike PurchaseVirtual, a gift needs a valid currency even when the item is free.
    ValidateCurrencyCode(currencyCode);
    return oneShot(item, currencyCode, quantity, checkpoint, track, true, snid, std::move(qid));
}

// Tries the item out without touching the account: it prepares a transaction, tests the balances
// and recycles the object. As the transaction is neither registered nor incurred, nothing is
// stored or queued.
bool EconomyTransactionManager::CheckBalance(
    const std::shared_ptr<Item>& item, const Text& currencyCode, int64_t quantity)
{
    checkQuantity(quantity);
    const bool sold = item->Stereotype == Stereotype::Purchasable || item->Stereotype == Stereotype::Subscription;
    Text priceCurrency;
    if (currencyCode) {
        ValidateCurrencyCode(currencyCode);
        // A currency given for a reward, spend or exchange item is validated but not used as a
        // price.
        if (sold)
            priceCurrency = currencyCode;
    } else if (item->Stereotype == Stereotype::Reward || (sold && item->IsFree)) {
        // Rewards and free items need no balance when no currency is named. Spend and exchange
        // items go on to the test below, which looks at their own adjustments.
        return true;
    } else if (sold) {
        throw std::invalid_argument("Check balance expected an item with stereotype Spend or Exchange");
    }
    auto transaction = EconomyTransactionPool::NewEconomyTransaction();
    std::shared_ptr<Price> price;
    if (priceCurrency) {
        price = item->GetVirtualPrice(*priceCurrency);
        if (!price)
            price = std::make_shared<Price>(sdk::Decimal(0), priceCurrency);
    }
    bool covered = false;
    try {
        transaction->PrepareVirtualTransaction(
            item, price, quantity, -1, LocalStorageFactory::GetInstance().GetTrack());
        covered = EconomyTransaction::CheckBalanceForError(transaction->TransactionRecord()) == EconomyErrorCode::None;
    } catch (...) {
        // The object goes back to the pool on failure too, for instance when the item has no price
        // in the requested currency.
        EconomyTransactionPool::Recycle(transaction);
        throw;
    }
    EconomyTransactionPool::Recycle(transaction);
    return covered;
}

// Called at the end of an incur. An identifier that is not ongoing is ignored.
void EconomyTransactionManager::TransactionIncurred(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    auto found = ongoingTransactions.find(transactionId);
    if (!found)
        return;
    // The pointer is copied because removing the map entry ends the entry's own hold on the
    // object. The record is taken before the recycle, since a Reset sets it to null.
    auto transaction = *found;
    ongoingTransactions.remove(transactionId);
    incurredTransactions.set(transactionId, transaction->TransactionRecord());
    EconomyTransactionPool::Recycle(transaction);
}

void EconomyTransactionManager::TransactionDiscarded(const std::string& transactionId)
{
    unregister(transactionId);
}

// Just takes the record off the incurred map; queueing it is the caller's part.
void EconomyTransactionManager::TransactionCommitted(const std::string& transactionId)
{
    std::lock_guard lock(transactionsLock);
    incurredTransactions.remove(transactionId);
}

void EconomyTransactionManager::CommitIncurredTransaction(const std::string& transactionId, bool log)
{
    // Counted before the lookup, so a commit of an unknown identifier is counted as initiated as
    // well.
    if (log)
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::General);
    {
        std::lock_guard lock(transactionsLock);
        auto found = incurredTransactions.find(transactionId);
        if (!found) {
            EconomyLog::w(
                LOG_TAG, "Could not commit transaction " + transactionId + ".  Not found in incurred transaction list");
            // Leaves before storage is updated and before a send is triggered.
            return;
        }
        Record record = *found;
        // The status must change first, because AddTransactionToQueue turns away a record that is
        // not pending. The later TransactionCommitted takes transactionsLock a second time on this
        // thread.
        record->Status = TransactionStatus::Pending;
        AddTransactionToQueue(record);
        TransactionCommitted(transactionId);
    }
    // Storage is updated and the send triggered after transactionsLock is released, so other
    // threads do not wait for them on that lock.
    LocalStorageFactory::GetInstance().UpdateVirtualTransactionStatus(transactionId, TransactionStatus::Pending);
    sendTrigger();
}

void EconomyTransactionManager::CommitIncurredTransactions(int32_t checkpoint, bool log)
{
    if (log)
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::General);
    platform::List<std::string> identifiers;
    {
        std::lock_guard lock(transactionsLock);
        // The due records are collected in a list of their own, because TransactionCommitted
        // removes entries from the map, which must not happen while the map is being walked.
        RecordList due;
        for (const auto& [id, record] : incurredTransactions) {
            // Takes the given checkpoint and the ones below it: a commit for 5 takes records at
            // -1, 3 and 5 and leaves one at 6. Gifts are stored with -1 and so go with a commit
            // for 0 or more.
            if (record->Checkpoint <= checkpoint
                && (record->Status == TransactionStatus::Pending || record->Status == TransactionStatus::Incurred))
                due.push_back(record);
        }
        // Queues lower checkpoints first and, within a checkpoint, older records first. The stable
        // sort keeps the map's order for records with the same date.
        std::stable_sort(due.begin(), due.end(), [](const Record& a, const Record& b) {
            if (a->Checkpoint != b->Checkpoint)
                return a->Checkpoint < b->Checkpoint;
            return a->Date < b->Date;
        });
        for (const Record& record : due) {
            const std::string id = record->TransactionIdentifier.value_or("");
            record->Status = TransactionStatus::Pending;
            AddTransactionToQueue(record);
            TransactionCommitted(id);
            identifiers.push_back(id);
        }
    }
    LocalStorageFactory::GetInstance().UpdateIncurredTransactionsStatus(identifiers);
    sendTrigger();
}

// Sends at once unless batching is on and the queue is still short. With a trigger of 10, nine
// queued records wait and the tenth starts the send.
void EconomyTransactionManager::sendTrigger()
{
    size_t queued;
    {
        std::lock_guard lock(transactionQueueLock);
        queued = transactionQueue.size();
    }
    // A negative trigger counts as zero and so sends at once. Without std::max, the cast would
    // turn -1 into the largest size_t and batched records would wait without end.
    if (EconomyConfiguration::GetInstance().GameConfig().BatchVirtualTransactions()
        && queued < static_cast<size_t>(std::max(transactionQueueSendTrigger, 0)))
        return;
    // The queue lock was released above, so it is not held by this method during the send.
    SendTransactionsToServer();
}

// Changes incurred records up to and including the checkpoint. Records that were committed have
// left this map and keep their track.
void EconomyTransactionManager::UpdateIncurredTransactionsTrack(int32_t track, int32_t checkpoint)
{
    std::lock_guard lock(transactionsLock);
    for (const auto& [id, record] : incurredTransactions)
        if (record->Checkpoint <= checkpoint)
            record->Track = track;
}

// Admits a record that is pending, not empty and not a real money purchase. Others are logged and
// dropped without an exception, so the caller is not told.
void EconomyTransactionManager::AddTransactionToQueue(const Record& transaction)
{
    if (std::dynamic_pointer_cast<RealMoneyPurchase>(transaction->Purchase)) {
        EconomyLog::w(LOG_TAG, "Cannot add real money purchase to virtual transaction queue.");
        return;
    }
    if (transaction->IsEmpty()) {
        EconomyLog::w(LOG_TAG, "Cannot add empty transaction to virtual transaction queue.");
        return;
    }
    if (transaction->Status != TransactionStatus::Pending) {
        EconomyLog::w(LOG_TAG, "Cannot add transaction to virtual transaction queue that is not pending.");
        return;
    }
    std::lock_guard lock(transactionQueueLock);
    // A second record with the same identifier is ignored silently, which keeps one transaction
    // from being queued twice. Two records without an identifier compare as equal, so just the
    // first of them gets in.
    for (const Record& queued : transactionQueue)
        if (queued->TransactionIdentifier == transaction->TransactionIdentifier)
            return;
    transactionQueue.push_back(transaction);
}

size_t EconomyTransactionManager::OngoingCount()
{
    std::lock_guard lock(transactionsLock);
    return ongoingTransactions.size();
}

EconomyTransactionManager::RecordList EconomyTransactionManager::IncurredRecords()
{
    std::lock_guard lock(transactionsLock);
    return incurredTransactions.values();
}

// The list is copied under the lock, so the caller can walk it while the queue changes. The
// records themselves are shared with the queue, so a change to one is seen there too.
EconomyTransactionManager::RecordList EconomyTransactionManager::QueuedRecords()
{
    std::lock_guard lock(transactionQueueLock);
    return transactionQueue;
}

} // namespace economy
