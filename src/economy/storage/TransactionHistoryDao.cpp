/*
 * Stores transactions and a queue of purchases by receipt id, in files and in memory. In the file
 * version virtual transactions live in a map that reaches the file through
 * FlushVirtualTransactions, while real ones are read from and written to an entry of their own.
 * The queue maps a receipt id to a text, usually a JSON object, from which the helpers at the top
 * pick single members. The file version's constructor brings older layouts into the present one,
 * so its order of steps matters. The in-memory version keeps both kinds of transaction in one map
 * and has separate locks for records, queue and distinct ids.
 */
#include "economy/storage/TransactionHistoryDao.h"

#include "economy/core/EconomyLog.h"
#include "economy/core/JsonText.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/StoredEntries.h"
#include "platform/base/Strings.h"

namespace economy {

using platform::Value;
using DatabaseType = FileUtil::DatabaseType;
using entries::createWhenMissing;
using entries::files;
using entries::readRecord;
using entries::recreateWhenPresent;
using RecordList = platform::List<std::shared_ptr<TransactionRecord>>;

namespace {

constexpr const char* variantCodeKey = "variantCode";
constexpr const char* additionalPropertiesKey = "additionalProperties";
constexpr const char* pendingApprovalKey = "purchasePendingApproval";
constexpr const char* trackingIdKey = "tracking_id";

bool isReal(const TransactionRecord& record)
{
    return record.IsRealPurchase();
}

bool isFinal(TransactionStatus status)
{
    return status == TransactionStatus::Finished || status == TransactionStatus::Failed;
}

/// The entry's object; null for a null text or one that holds no object.
JsonMap entryObject(const Text& entry)
{
    return entry ? JsonText::ReadMap(*entry) : nullptr;
}

/// A text that the JSON reader cannot read at all, as against one that holds some other value.
bool unreadable(const Text& entry)
{
    // The reader gives none both for a text it cannot parse and for a JSON null, so a trimmed null
    // is ruled out by hand. A missing text does not count as unreadable.
    return entry && JsonText::Read(*entry).isNone() && platform::trim(*entry) != "null";
}

Text textMember(const JsonMap& object, const char* key)
{
    // A null object, an absent key and a member that is no string all give none, so callers may
    // pass what entryObject returned without a check.
    const Value* value = object ? object->find(key) : nullptr;
    return value && value->is<std::string>() ? Text(value->as<std::string>()) : std::nullopt;
}

bool pendingApproval(const JsonMap& object)
{
    const Value* value = object ? object->find(pendingApprovalKey) : nullptr;
    if (!value)
        return false;
    // The mark counts as a boolean or as the text true in any letter case; a number or null reads
    // as not pending.
    if (value->is<bool>())
        return value->as<bool>();
    return value->is<std::string>() && platform::toLower(value->as<std::string>()) == "true";
}

/// The variant code, or the whole text when the reader cannot read it.
Text variantOf(const Text& entry)
{
    if (!entry)
        return std::nullopt;
    // A text the reader cannot parse is taken to be the bare code itself. So {"variantCode":"red"}
    // gives red, an unreadable text comes back whole, and a readable one without that member, such
    // as {}, gives none.
    if (unreadable(entry))
        return entry;
    return textMember(entryObject(entry), variantCodeKey);
}

Text additionalPropertiesOf(const Text& entry)
{
    // Unlike variantOf this has no fallback: an unreadable text gives none.
    const JsonMap object = entryObject(entry);
    return object && object->contains(additionalPropertiesKey) ? textMember(object, additionalPropertiesKey)
                                                               : std::nullopt;
}

PurchaseQueue readQueue()
{
    PurchaseQueue queue;
    const JsonMap stored = files().ReadOne(DatabaseType::PurchaseQueue);
    for (const auto& [receiptId, value] : *stored) {
        // A receipt can be queued without a text, which differs from not being queued, so its key
        // is kept with none. A value that is neither none nor a string is turned into text by
        // TextOf, as the queue holds texts.
        if (value.isNone())
            queue.set(receiptId, std::nullopt);
        else
            queue.set(receiptId, value.is<std::string>() ? value.as<std::string>() : DictionaryUtils::TextOf(value));
    }
    return queue;
}

// Replaces the whole stored queue, so a caller that changes one receipt has to start from
// readQueue or lose the others.
void writeQueue(const PurchaseQueue& queue)
{
    JsonMap record = newJsonMap();
    for (const auto& [receiptId, entry] : queue)
        record->set(receiptId, DictionaryUtils::ValueOf(entry));
    files().WriteOne(DatabaseType::PurchaseQueue, record);
}

/// The entry with the approval mark added; none for a text that holds no object or that has the mark already.
Text withPendingApproval(const Text& entry)
{
    // A missing text starts a new object, so the result holds the mark alone. A mark that is
    // present counts even when it is false: {"purchasePendingApproval":false} gives none and is
    // not turned to true.
    const JsonMap object = entry ? JsonText::ReadMap(*entry) : newJsonMap();
    if (!object || object->contains(pendingApprovalKey))
        return std::nullopt;
    object->set(pendingApprovalKey, true);
    return JsonText::Write(object);
}

} // namespace

// ---- The stored transactions ----

TransactionHistoryFileDao::TransactionHistoryFileDao()
{
    // RealTransactionHistory is not made here, because its absence is what tells
    // UpgradeSeparateRealTransactions that real records may still sit among the others.
    for (const DatabaseType type :
        {DatabaseType::PurchaseQueue, DatabaseType::TransactionHistory, DatabaseType::DistinctVirtualTransactions})
        createWhenMissing(type);
    transactionRecords = {};
    UpgradeFromSingleTransactions();
    // Reading back after the first upgrade takes in what it flushed, and leaves out the null
    // records that it put in the map for entries that did not read. The second upgrade needs this
    // map to find the real records.
    transactionRecords = GetTransactionRecordsFromFile(DatabaseType::TransactionHistory);
    UpgradeSeparateRealTransactions();
}

void TransactionHistoryFileDao::WipeAll()
{
    {
        std::lock_guard lock(transactionLock);
        // recreateWhenPresent keeps a RealTransactionHistory entry that exists, so the next start
        // does not run the split of real records again.
        for (const DatabaseType type : {DatabaseType::TransactionHistory, DatabaseType::RealTransactionHistory})
            recreateWhenPresent(type);
        transactionRecords = {};
        transactionRecordsChanged = false;
    }
    // The queue is wiped too, while the distinct transaction ids stay.
    recreateWhenPresent(DatabaseType::PurchaseQueue);
}

bool TransactionHistoryFileDao::AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record)
{
    std::lock_guard lock(transactionLock);
    // A real record goes to the real file instead of being refused. AddRealTransactionRecord takes
    // transactionLock again on this thread, so the mutex has to be recursive.
    if (isReal(*record)) {
        EconomyLog::w(LOG_TAG, "Trying to add a real purcahse into virtual records");
        return AddRealTransactionRecord(record);
    }
    return AddTransactionRecord(record);
}

// Expects the caller to hold transactionLock. The record reaches the file at the next flush; one
// whose identifier is already in the map replaces the earlier, and records without an identifier
// share a key.
bool TransactionHistoryFileDao::AddTransactionRecord(const std::shared_ptr<TransactionRecord>& record)
{
    transactionRecords.set(record->TransactionIdentifier.value_or(""), record);
    transactionRecordsChanged = true;
    return true;
}

bool TransactionHistoryFileDao::UpdateVirtualTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    std::lock_guard lock(transactionLock);
    // An id that is not in the map may be a real transaction, so the update goes on to the real
    // file, whose answer tells whether it was found.
    if (!transactionRecords.contains(transactionIdentifier)) {
        EconomyLog::w(LOG_TAG, "Trying to update status of missing vTxn");
        return UpdateRealTransactionStatus(transactionIdentifier, status);
    }
    return UpdateTransactionStatus(transactionIdentifier, status);
}

bool TransactionHistoryFileDao::UpdateVirtualTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const Text& digest, TransactionStatus status)
{
    std::lock_guard lock(transactionLock);
    if (!transactionRecords.contains(transactionIdentifier)) {
        EconomyLog::w(LOG_TAG, "Trying to update digest and status of missing vTxn");
        return UpdateRealTransactionDigestAndStatus(transactionIdentifier, digest, status);
    }
    // The address matters: a pointer to a digest of none clears the record's digest, while the
    // null pointer that UpdateTransactionStatus passes leaves it alone.
    return UpdateTransactionDigestAndStatus(transactionIdentifier, &digest, status);
}

bool TransactionHistoryFileDao::UpdateTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    return UpdateTransactionDigestAndStatus(transactionIdentifier, nullptr, status);
}

bool TransactionHistoryFileDao::UpdateTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const Text* digest, TransactionStatus status)
{
    const std::shared_ptr<TransactionRecord> record = transactionRecords.at(transactionIdentifier);
    if (digest)
        record->EconomyDigest = *digest;
    // A virtual transaction that is done with leaves the stored history.
    if (isFinal(status) && !isReal(*record))
        return DeleteVirtualTransactionRecord(transactionIdentifier);
    record->Status = status;
    transactionRecordsChanged = true;
    return true;
}

bool TransactionHistoryFileDao::DeleteVirtualTransactionRecord(const std::string& transactionIdentifier)
{
    std::lock_guard lock(transactionLock);
    transactionRecords.remove(transactionIdentifier);
    transactionRecordsChanged = true;
    return true;
}

bool TransactionHistoryFileDao::AddAdjustmentToVirtualTransaction(
    const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    std::lock_guard lock(transactionLock);
    // The flag is not raised here, but FlushVirtualTransactions writes a map with records in it
    // whatever the flag says, so the adjustment still gets written.
    const auto* record = transactionRecords.find(transactionIdentifier);
    if (!record)
        return false;
    (*record)->AddAdjustment(adjustment);
    return true;
}

bool TransactionHistoryFileDao::UpdateVirtualTransactionTrack(const std::string& transactionIdentifier, int32_t track)
{
    std::lock_guard lock(transactionLock);
    const auto* record = transactionRecords.find(transactionIdentifier);
    if (!record)
        return false;
    (*record)->Track = track;
    return true;
}

void TransactionHistoryFileDao::UpdateIncurredVirtualTransactionsStatus(
    const platform::List<std::string>& transactionIdentifiers)
{
    std::lock_guard lock(transactionLock);
    for (const auto& [id, record] : transactionRecords) {
        // Only an Incurred record moves on to Pending, so a listed id in another status keeps it.
        if (record->Status == TransactionStatus::Incurred && transactionIdentifiers.contains(id)) {
            record->Status = TransactionStatus::Pending;
            transactionRecordsChanged = true;
        }
    }
}

void TransactionHistoryFileDao::UpdateIncurredVirtualTransactionsTrack(int32_t track, int32_t checkpoint)
{
    std::lock_guard lock(transactionLock);
    for (const auto& [id, record] : transactionRecords) {
        // The checkpoint is an inclusive upper bound: with 5, Incurred records at 3 and 5 take the
        // track and one at 6 does not.
        if (record->Status == TransactionStatus::Incurred && record->Checkpoint <= checkpoint)
            record->Track = track;
    }
}

bool TransactionHistoryFileDao::AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record)
{
    std::lock_guard lock(transactionLock);
    if (!isReal(*record)) {
        EconomyLog::e(LOG_TAG, "Cannot add virtual transaction to Real Transaction File");
        return AddTransactionRecord(record);
    }
    // Real records have no map in memory, so an add or update reads the whole entry, changes it
    // and writes it at once, with the lock held across all three steps.
    TransactionRecordsById real = GetTransactionRecordsFromFile(DatabaseType::RealTransactionHistory);
    real.set(record->TransactionIdentifier.value_or(""), record);
    WriteTransactionsToFile(real, DatabaseType::RealTransactionHistory);
    return true;
}

bool TransactionHistoryFileDao::UpdateRealTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    return UpdateRealTransaction(transactionIdentifier, nullptr, status);
}

bool TransactionHistoryFileDao::UpdateRealTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const Text& digest, TransactionStatus status)
{
    return UpdateRealTransaction(transactionIdentifier, &digest, status);
}

bool TransactionHistoryFileDao::UpdateRealTransaction(
    const std::string& transactionIdentifier, const Text* digest, TransactionStatus status)
{
    std::lock_guard lock(transactionLock);
    TransactionRecordsById real = GetTransactionRecordsFromFile(DatabaseType::RealTransactionHistory);
    // Nothing is written for an unknown id. A found record is changed through its pointer, which
    // the map shares, so writing the map back saves the change.
    const auto* record = real.find(transactionIdentifier);
    if (!record)
        return false;
    (*record)->Status = status;
    if (digest)
        (*record)->EconomyDigest = *digest;
    WriteTransactionsToFile(real, DatabaseType::RealTransactionHistory);
    return true;
}

PurchaseQueue TransactionHistoryFileDao::GetItemPurchaseQueue()
{
    return readQueue();
}

bool TransactionHistoryFileDao::AddItemPurchaseToQueue(const std::string& receiptId, const Text& jsonData)
{
    // Replaces the earlier text for the receipt, where the in-memory queue merges two objects.
    PurchaseQueue queue = readQueue();
    queue.set(receiptId, jsonData);
    writeQueue(queue);
    return true;
}

bool TransactionHistoryFileDao::GetPurchasePendingApproval(const std::string& receiptId)
{
    const PurchaseQueue queue = readQueue();
    const Text* entry = queue.find(receiptId);
    return entry && pendingApproval(entryObject(*entry));
}

Text TransactionHistoryFileDao::GetItemVariantFromQueue(const std::string& receiptId)
{
    const PurchaseQueue queue = readQueue();
    const Text* entry = queue.find(receiptId);
    return entry ? variantOf(*entry) : std::nullopt;
}

Text TransactionHistoryFileDao::GetAdditionalPropertiesFromQueue(const std::string& receiptId)
{
    const PurchaseQueue queue = readQueue();
    const Text* entry = queue.find(receiptId);
    return entry ? additionalPropertiesOf(*entry) : std::nullopt;
}

bool TransactionHistoryFileDao::DeleteItemPurchaseFromQueue(const std::string& receiptId)
{
    PurchaseQueue queue = readQueue();
    queue.remove(receiptId);
    writeQueue(queue);
    return true;
}

bool TransactionHistoryFileDao::SetItemPurchaseQueue(const PurchaseQueue& purchaseQueue)
{
    writeQueue(purchaseQueue);
    return true;
}

bool TransactionHistoryFileDao::SetItemPurchasePendingApprovalInQueue(const std::string& receiptId)
{
    PurchaseQueue queue = readQueue();
    // The receipt must be queued already; the in-memory version makes an entry for an unknown one.
    // False also comes back when the mark was there or the text holds no object.
    const Text* entry = queue.find(receiptId);
    if (!entry)
        return false;
    const Text marked = withPendingApproval(*entry);
    if (!marked)
        return false;
    queue.set(receiptId, marked);
    writeQueue(queue);
    return true;
}

RecordList TransactionHistoryFileDao::GetTransactionRecords()
{
    std::lock_guard lock(transactionLock);
    // Virtual records come first, straight from the map with changes not flushed yet, then the
    // real ones from their file. No merging by id takes place.
    RecordList records = transactionRecords.values();
    for (const auto& record : GetTransactionRecordsFromFile(DatabaseType::RealTransactionHistory).values())
        records.push_back(record);
    return records;
}

bool TransactionHistoryFileDao::DeleteRealTransactionRecord(const std::string& transactionIdentifier)
{
    std::lock_guard lock(transactionLock);
    TransactionRecordsById real = GetTransactionRecordsFromFile(DatabaseType::RealTransactionHistory);
    real.remove(transactionIdentifier);
    WriteTransactionsToFile(real, DatabaseType::RealTransactionHistory);
    return true;
}

void TransactionHistoryFileDao::FlushVirtualTransactions()
{
    std::lock_guard lock(transactionLock);
    // The write is skipped only when nothing changed and the map is empty. An empty map with the
    // flag up must still be written, or the last deleted record would stay in the file. A filled
    // map is written even with the flag down, which saves track and adjustment changes.
    if (!transactionRecordsChanged && transactionRecords.empty())
        return;
    WriteTransactionsToFile(transactionRecords, DatabaseType::TransactionHistory);
    transactionRecordsChanged = false;
}

Text TransactionHistoryFileDao::GetTrackingIdFromQueue(const std::string& receiptId)
{
    const PurchaseQueue queue = readQueue();
    const Text* entry = queue.find(receiptId);
    // An unreadable text gives none here, while GetTrackingId of the in-memory version returns it
    // whole.
    return entry ? textMember(entryObject(*entry), trackingIdKey) : std::nullopt;
}

std::shared_ptr<TransactionRecord> TransactionHistoryFileDao::GetCachedTransactionRecord(
    const std::string& transactionIdentifier)
{
    std::lock_guard lock(transactionLock);
    const auto* record = transactionRecords.find(transactionIdentifier);
    return record ? *record : nullptr;
}

DistinctTransactionIds TransactionHistoryFileDao::GetDistinctTransactionIds()
{
    DistinctTransactionIds ids;
    const JsonMap stored = files().ReadOne(DatabaseType::DistinctVirtualTransactions);
    for (const auto& [id, value] : *stored)
        ids.set(id, true);
    return ids;
}

bool TransactionHistoryFileDao::IsTransactionIdDistinct(const std::string& transactionId)
{
    // Distinct means not recorded yet. The check records nothing itself, so an id stays distinct
    // until InsertDistinctTransactionId.
    return !files().ReadOne(DatabaseType::DistinctVirtualTransactions)->contains(transactionId);
}

bool TransactionHistoryFileDao::InsertDistinctTransactionId(const std::string& transactionId)
{
    const JsonMap ids = files().ReadOne(DatabaseType::DistinctVirtualTransactions);
    ids->set(transactionId, true);
    files().WriteOne(DatabaseType::DistinctVirtualTransactions, ids);
    return true;
}

TransactionRecordsById TransactionHistoryFileDao::GetTransactionRecordsFromFile(DatabaseType dbType)
{
    TransactionRecordsById records;
    // A line that does not read is left out; of two lines with one identifier the later counts.
    for (const Value& line : files().Read(dbType)) {
        if (auto record = readRecord<TransactionRecord>(line.as<JsonMap>()))
            records.set(record->TransactionIdentifier.value_or(""), record);
    }
    return records;
}

bool TransactionHistoryFileDao::WriteTransactionsToFile(const TransactionRecordsById& transactions, DatabaseType dbType)
{
    JsonValues lines;
    for (const auto& [id, record] : transactions) {
        if (record)
            lines.push_back(record->ToDictionary());
    }
    files().Write(dbType, lines);
    return true;
}

bool TransactionHistoryFileDao::UpgradeFromSingleTransactions()
{
    std::lock_guard lock(transactionLock);
    // The list of identifiers marks the older layout, where each transaction had an entry of its
    // own. Without it there is nothing to do.
    if (!files().IsDatabaseExist(DatabaseType::TransactionIdentifiers))
        return false;
    const platform::List<std::string> ids = GetTransactionIdsFromFile();
    for (const std::string& id : ids) {
        transactionRecords.set(id, GetTransactionFromFile(id));
        transactionRecordsChanged = true;
    }
    // The records are written in the new layout before the old entries are wiped, so a stop in
    // between does not lose them. The flush locks transactionLock again.
    FlushVirtualTransactions();
    files().WipeFile(DatabaseType::TransactionIdentifiers);
    // The ids were read into memory above, so the single entries can still be found after their
    // list is gone.
    for (const std::string& id : ids)
        DeleteTransactionFromFile(id);
    return true;
}

void TransactionHistoryFileDao::UpgradeSeparateRealTransactions()
{
    std::lock_guard lock(transactionLock);
    if (files().IsDatabaseExist(DatabaseType::RealTransactionHistory))
        return;
    // Making the entry marks the split as done, so later starts return above even when no real
    // record was found.
    files().CreateDatabase(DatabaseType::RealTransactionHistory);
    // Collected apart, since removing from transactionRecords inside the loop could disturb its
    // iteration.
    TransactionRecordsById collected;
    for (const auto& [id, record] : transactionRecords) {
        if (isReal(*record))
            collected.set(id, record);
    }
    if (collected.empty())
        return;
    TransactionRecordsById real = GetTransactionRecordsFromFile(DatabaseType::RealTransactionHistory);
    for (const auto& [id, record] : collected)
        real.set(id, record);
    // The real file is written before the records leave the map and the virtual file is flushed,
    // so at each point a record is in at least one of them.
    WriteTransactionsToFile(real, DatabaseType::RealTransactionHistory);
    for (const auto& [id, record] : collected)
        transactionRecords.remove(id);
    transactionRecordsChanged = true;
    FlushVirtualTransactions();
}

platform::List<std::string> TransactionHistoryFileDao::GetTransactionIdsFromFile()
{
    return files().ReadOne(DatabaseType::TransactionIdentifiers)->keys();
}

std::shared_ptr<TransactionRecord> TransactionHistoryFileDao::GetTransactionFromFile(
    const std::string& transactionIdentifier)
{
    return readRecord<TransactionRecord>(files().ReadOneForKey(GetTransactionIdentifierKey(transactionIdentifier)));
}

bool TransactionHistoryFileDao::DeleteTransactionFromFile(const std::string& transactionIdentifier)
{
    files().WipeForKey(GetTransactionIdentifierKey(transactionIdentifier));
    return true;
}

std::string TransactionHistoryFileDao::GetTransactionIdentifierKey(const std::string& transactionIdentifier)
{
    return "transaction-" + transactionIdentifier;
}

// ---- The transactions in memory ----

TransactionHistoryInMemoryDao::TransactionHistoryInMemoryDao(std::optional<DistinctTransactionIds> ids)
    : distinctTransactionIds(ids ? std::move(*ids) : DistinctTransactionIds())
{
}

void TransactionHistoryInMemoryDao::WipeAll()
{
    {
        // Each lock guards its own map, and the first is released before the second is taken, so
        // this never holds both. The distinct ids are kept.
        std::lock_guard lock(purchaseQueueLock);
        purchaseQueue = {};
    }
    std::lock_guard lock(transactionRecordsLock);
    transactionRecords = {};
}

// Takes no lock itself; callers hold transactionRecordsLock. Null stands for an unknown id.
std::shared_ptr<TransactionRecord> TransactionHistoryInMemoryDao::held(const std::string& transactionIdentifier)
{
    const auto* record = transactionRecords.find(transactionIdentifier);
    return record ? *record : nullptr;
}

bool TransactionHistoryInMemoryDao::AddVirtualTransactionRecord(const std::shared_ptr<TransactionRecord>& record)
{
    std::lock_guard lock(transactionRecordsLock);
    transactionRecords.set(record->TransactionIdentifier.value_or(""), record);
    return true;
}

bool TransactionHistoryInMemoryDao::UpdateVirtualTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    std::lock_guard lock(transactionRecordsLock);
    // A missing id is passed over and still gives true. A Finished or Failed record stays in the
    // map, unlike a virtual one in the file version, until it is deleted.
    if (const auto record = held(transactionIdentifier))
        record->Status = status;
    return true;
}

bool TransactionHistoryInMemoryDao::UpdateVirtualTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const Text& digest, TransactionStatus status)
{
    std::lock_guard lock(transactionRecordsLock);
    if (const auto record = held(transactionIdentifier)) {
        record->EconomyDigest = digest;
        record->Status = status;
    }
    return true;
}

bool TransactionHistoryInMemoryDao::DeleteVirtualTransactionRecord(const std::string& transactionIdentifier)
{
    std::lock_guard lock(transactionRecordsLock);
    transactionRecords.remove(transactionIdentifier);
    return true;
}

bool TransactionHistoryInMemoryDao::AddAdjustmentToVirtualTransaction(
    const std::string& transactionIdentifier, const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    std::lock_guard lock(transactionRecordsLock);
    if (const auto record = held(transactionIdentifier))
        record->AddAdjustment(adjustment);
    return true;
}

bool TransactionHistoryInMemoryDao::UpdateVirtualTransactionTrack(
    const std::string& transactionIdentifier, int32_t track)
{
    std::lock_guard lock(transactionRecordsLock);
    if (const auto record = held(transactionIdentifier))
        record->Track = track;
    return true;
}

void TransactionHistoryInMemoryDao::UpdateIncurredVirtualTransactionsStatus(
    const platform::List<std::string>& transactionIdentifiers)
{
    std::lock_guard lock(transactionRecordsLock);
    for (const auto& [id, record] : transactionRecords) {
        if (record->Status == TransactionStatus::Incurred && transactionIdentifiers.contains(id))
            record->Status = TransactionStatus::Pending;
    }
}

void TransactionHistoryInMemoryDao::UpdateIncurredVirtualTransactionsTrack(int32_t track, int32_t checkpoint)
{
    std::lock_guard lock(transactionRecordsLock);
    for (const auto& [id, record] : transactionRecords) {
        if (record->Status == TransactionStatus::Incurred && record->Checkpoint <= checkpoint)
            record->Track = track;
    }
}

bool TransactionHistoryInMemoryDao::AddRealTransactionRecord(const std::shared_ptr<TransactionRecord>& record)
{
    // Real and virtual records share one map here, so the real methods forward to the virtual
    // ones.
    return AddVirtualTransactionRecord(record);
}

bool TransactionHistoryInMemoryDao::UpdateRealTransactionStatus(
    const std::string& transactionIdentifier, TransactionStatus status)
{
    return UpdateVirtualTransactionStatus(transactionIdentifier, status);
}

bool TransactionHistoryInMemoryDao::UpdateRealTransactionDigestAndStatus(
    const std::string& transactionIdentifier, const Text& digest, TransactionStatus status)
{
    return UpdateVirtualTransactionDigestAndStatus(transactionIdentifier, digest, status);
}

PurchaseQueue TransactionHistoryInMemoryDao::GetItemPurchaseQueue()
{
    std::lock_guard lock(purchaseQueueLock);
    return purchaseQueue;
}

bool TransactionHistoryInMemoryDao::AddItemPurchaseToQueue(const std::string& receiptId, const Text& jsonData)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* earlier = purchaseQueue.find(receiptId);
    const JsonMap merged = earlier ? entryObject(*earlier) : nullptr;
    const JsonMap update = entryObject(jsonData);
    // Merging needs an object on both sides. With no earlier entry, or a text on either side that
    // holds no object, the new text replaces what was there, even when it is none.
    if (!merged || !update) {
        purchaseQueue.set(receiptId, jsonData);
        return true;
    }
    // A later report of the same purchase adds to what the earlier one said.
    for (const auto& [key, value] : *update)
        merged->set(key, value);
    // Keys of the newer report win: {"a":1,"b":2} updated with {"b":3} gives {"a":1,"b":3}. The
    // merging is done on a parsed object, so the queue changes only with this call.
    purchaseQueue.set(receiptId, JsonText::Write(merged));
    return true;
}

bool TransactionHistoryInMemoryDao::GetPurchasePendingApproval(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* entry = purchaseQueue.find(receiptId);
    return entry && pendingApproval(entryObject(*entry));
}

Text TransactionHistoryInMemoryDao::GetItemVariantFromQueue(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* entry = purchaseQueue.find(receiptId);
    return entry ? variantOf(*entry) : std::nullopt;
}

Text TransactionHistoryInMemoryDao::GetAdditionalPropertiesFromQueue(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* entry = purchaseQueue.find(receiptId);
    return entry ? additionalPropertiesOf(*entry) : std::nullopt;
}

bool TransactionHistoryInMemoryDao::DeleteItemPurchaseFromQueue(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    purchaseQueue.remove(receiptId);
    return true;
}

bool TransactionHistoryInMemoryDao::SetItemPurchaseQueue(const PurchaseQueue& queue)
{
    std::lock_guard lock(purchaseQueueLock);
    purchaseQueue = queue;
    return true;
}

bool TransactionHistoryInMemoryDao::SetItemPurchasePendingApprovalInQueue(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* entry = purchaseQueue.find(receiptId);
    // An unknown receipt is treated like one without a text, so it gets a new entry holding just
    // the mark.
    const Text marked = withPendingApproval(entry ? *entry : Text());
    if (!marked)
        return false;
    purchaseQueue.set(receiptId, marked);
    return true;
}

std::shared_ptr<TransactionRecord> TransactionHistoryInMemoryDao::GetTransactionRecord(
    const std::string& transactionIdentifier)
{
    std::lock_guard lock(transactionRecordsLock);
    return held(transactionIdentifier);
}

RecordList TransactionHistoryInMemoryDao::GetTransactionRecords()
{
    std::lock_guard lock(transactionRecordsLock);
    // The list is new, but its records are the held ones, so changing one changes the store.
    return transactionRecords.values();
}

bool TransactionHistoryInMemoryDao::SetTransactionRecords(const RecordList& records)
{
    std::lock_guard lock(transactionRecordsLock);
    // Replaces all held records. Null pointers are left out, so the loops over the map can use
    // each record without a check.
    transactionRecords = {};
    for (const auto& record : records) {
        if (record)
            transactionRecords.set(record->TransactionIdentifier.value_or(""), record);
    }
    return true;
}

int32_t TransactionHistoryInMemoryDao::GetHighestIncurredCheckpoint()
{
    std::lock_guard lock(transactionRecordsLock);
    // All records count, whatever their status. Checkpoints 2, 7 and 4 give 7, and an empty map or
    // negative checkpoints alone give 0.
    int32_t highest = 0;
    for (const auto& [id, record] : transactionRecords)
        highest = std::max(highest, record->Checkpoint);
    return highest;
}

Text TransactionHistoryInMemoryDao::GetTrackingId(const std::string& receiptId)
{
    std::lock_guard lock(purchaseQueueLock);
    const Text* entry = purchaseQueue.find(receiptId);
    if (!entry || !*entry)
        return std::nullopt;
    // An unreadable text is taken to be the tracking id itself, just as variantOf takes it for a
    // variant code.
    if (unreadable(*entry))
        return *entry;
    return textMember(entryObject(*entry), trackingIdKey);
}

bool TransactionHistoryInMemoryDao::IsTransactionIdDistinct(const std::string& transactionId)
{
    std::lock_guard lock(distinctTransactionIdsLock);
    // True until the id is inserted; ids handed to the constructor count as seen from the start.
    return !distinctTransactionIds.contains(transactionId);
}

bool TransactionHistoryInMemoryDao::InsertDistinctTransactionId(const std::string& transactionId)
{
    std::lock_guard lock(distinctTransactionIdsLock);
    distinctTransactionIds.set(transactionId, true);
    return true;
}

} // namespace economy
