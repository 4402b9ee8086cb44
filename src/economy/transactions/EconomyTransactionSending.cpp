/*
 * Sends the head of the transaction queue to the economy service and settles the records by the
 * answer. SendTransactionsToServer raises a flag that lets one request run at a time; an early
 * return or the answer's listener must lower it, or sending stops. Confirmed records leave the
 * queue and are marked finished in local storage, and success starts the next send. A temporary
 * failure leaves records queued, while a permanent one drops the queued and incurred records.
 * Player data from an answer are stored with the unconfirmed transactions applied on top, except
 * after a permanent failure.
 */
#include "economy/transactions/EconomyTransactionManager.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/JsonFields.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "economy/tracking/TrackHelper.h"

#include <algorithm>

namespace economy {

namespace {

Text catalogVersion(const JsonMap& data)
{
    return DictionaryUtils::OptString(data, "catalog_version", std::nullopt);
}

/// The service's player data in the answer, when its signatures hold.
std::shared_ptr<EconomyPlayerData> trustedPlayerData(const JsonMap& data)
{
    auto playerData = Parser::ParsePlayerData(data, LocalStorageFactory::GetInstance().GetCurrencies());
    // Data that do not parse and data whose signatures fail both give null, so callers report
    // either case as a signature error.
    if (!playerData || !Parser::CheckPlayerDataSignatures(*playerData))
        return nullptr;
    return playerData;
}

} // namespace

// Settles a record that was sent alone. Each outcome goes through FinishedSendingTransaction,
// which lowers the sending flag. On failure that happens before the host's listener is told, so a
// send started from the listener is not turned away by the flag. The shared pointer keeps the
// record alive after it has left the queue.
class EconomyTransactionManager::CreateVirtualTransactionRemoteRequestListener : public RemoteRequestListener {
public:
    explicit CreateVirtualTransactionRemoteRequestListener(Record transactionRecord)
        : transactionRecord(std::move(transactionRecord))
    {
    }

    void OnSuccess(JsonMap data) override
    {
        data = data ? data : newJsonMap();
        EconomyTransactionManager& manager = GetInstance();
        const Record& sent = transactionRecord;
        Record parsed = Parser::ParseVirtualTransaction(data, LocalStorageFactory::GetInstance().GetCurrencyCodes());
        if (!parsed) {
            EconomyLog::w(LOG_TAG, "Empty transaction found.");
            TrackHelper::LogVirtualTransactionWarning();
            manager.FinishedSendingTransaction(sent, false);
            manager.ProcessTemporaryTransactionFailure(sent, "");
        } else if (auto playerData = trustedPlayerData(data); !playerData) {
            TrackHelper::LogSignatureError("playerData");
            manager.FinishedSendingTransaction(sent, false);
            manager.ProcessTemporaryTransactionFailure(sent, "");
        } else if (manager.ProcessTransactionResponse(Parser::ParseVirtualTransactionData(data), parsed, sent)) {
            // The record is still queued at this point, so its id is excluded: the service's
            // balances already include it. If 30 was spent from 100, the answer says 70, and
            // applying the record again would store 40.
            manager.storeWithLocalTransactions(playerData, {parsed->TransactionIdentifier.value_or("")});
            manager.FinishedSendingTransaction(sent, true);
        } else {
            manager.FinishedSendingTransaction(sent, false);
            manager.ProcessTemporaryTransactionFailure(sent, "");
        }
        EconomyManager::GetInstance().HandleCatalogVersion(catalogVersion(data));
    }

    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap data) override
    {
        data = data ? data : newJsonMap();
        EconomyTransactionManager& manager = GetInstance();
        // Only lowers the flag; the record stays queued unless the error handling below purges it.
        manager.FinishedSendingTransaction(transactionRecord, false);
        manager.ProcessTransactionErrorResponse(errorCode, errorMessage.value_or(""), data, transactionRecord);
        EconomyManager::GetInstance().HandleCatalogVersion(catalogVersion(data));
    }

private:
    Record transactionRecord;
};

// Settles a batch through the map of sent records, keyed by transaction id. The error code is not
// looked at, so a failed request without a list of answers counts as a temporary failure, even
// with the code that rejects a single record.
class EconomyTransactionManager::CreateVirtualTransactionsRemoteRequestListener : public RemoteRequestListener {
public:
    explicit CreateVirtualTransactionsRemoteRequestListener(
        std::shared_ptr<platform::OrderedMap<std::string, Record>> transactionRecords)
        : transactionRecords(std::move(transactionRecords))
    {
    }

    // A batch's answer, or its failure, says for each record how it went.
    void OnSuccess(JsonMap data) override { answer(data ? data : newJsonMap()); }
    void OnError(int32_t, std::optional<std::string>, JsonMap data) override { answer(data ? data : newJsonMap()); }

private:
    void answer(const JsonMap& data)
    {
        GetInstance().ProcessMultipleTransactionResponse(data, *transactionRecords);
        EconomyManager::GetInstance().HandleCatalogVersion(catalogVersion(data));
    }

    std::shared_ptr<platform::OrderedMap<std::string, Record>> transactionRecords;
};

// The lock is not recursive, so callers must not hold sendTransactionsToServerLock. Taking it
// while holding transactionQueueLock is fine as long as no code takes the two in the opposite
// order.
void EconomyTransactionManager::clearSending()
{
    std::lock_guard lock(sendTransactionsToServerLock);
    isSendingTransactionsToServer = false;
}

// Claims the sending flag, copies the head of the queue and passes it to the remote service. The
// records stay queued until an answer confirms them, so a failed request loses nothing. Each
// return after the claim and before the request has to lower the flag; once the request is out,
// that is the listener's task.
void EconomyTransactionManager::SendTransactionsToServer()
{
    const EconomyGameConfigData& config = EconomyConfiguration::GetInstance().GameConfig();
    if (config.SuppressVirtualTransactions())
        return;
    {
        // Testing and raising the flag under one lock keeps two threads from both starting a send
        // of the same records.
        std::lock_guard lock(sendTransactionsToServerLock);
        if (isSendingTransactionsToServer)
            return;
        isSendingTransactionsToServer = true;
    }
    if (EconomyManager::GetInstance().DidOfflineAccountCreation()) {
        EconomyLog::i(LOG_TAG, "SEND_TRANSACTIONS: Have not started yet.  Try to start up again");
        // Lowered before the start-up is retried, so that a later send can get through.
        clearSending();
        EconomyManager::GetInstance().RetryStartup();
        return;
    }
    RecordList batch;
    {
        // Held only while the batch is copied. The listeners take this non-recursive lock when
        // they dequeue records, so the request is made after its release.
        std::lock_guard lock(transactionQueueLock);
        if (pauseSendingTransactions) {
            const size_t queued = transactionQueue.size();
            clearSending();
            EconomyLog::i(LOG_TAG,
                std::string("SEND_TRANSACTIONS: Transaction sending is paused (") + std::to_string(queued) + ")");
            return;
        }
        if (transactionQueue.empty()) {
            EconomyLog::i(LOG_TAG, "SEND_TRANSACTIONS: No transactions to send; Skipping");
            clearSending();
            return;
        }
        // A batch size below one would send nothing and hold the sending flag for good: take it as one.
        const size_t size = static_cast<size_t>(std::max(transactionMaxBatchSize, 1));
        // With 7 queued records and a batch size of 5, the first 5 are taken; with 3 queued, all
        // 3.
        const size_t count = std::min(transactionQueue.size(), size);
        batch.assign(transactionQueue.begin(), transactionQueue.begin() + static_cast<std::ptrdiff_t>(count));
        EconomyLog::i(
            LOG_TAG, std::string("SEND_TRANSACTIONS: Sending transactions to server (") + std::to_string(count) + ")");
    }
    RemoteService& service = RemoteServiceFactory::GetInstance();
    // Without batching in the configuration only the front record goes out, even if several were
    // copied. The others are still queued and follow one by one, as each success starts the next
    // send.
    if (batch.size() > 1 && config.BatchVirtualTransactions()) {
        auto records = std::make_shared<platform::OrderedMap<std::string, Record>>();
        // The answers come back with transaction ids, so the map leads from an answer to the very
        // object that is queued.
        for (const Record& record : batch)
            records->set(record->TransactionIdentifier.value_or(""), record);
        service.CreateVirtualTransactions(Parser::TransactionRecordsToJson(batch),
            std::make_shared<CreateVirtualTransactionsRemoteRequestListener>(std::move(records)));
        return;
    }
    service.CreateVirtualTransaction(Parser::TransactionRecordToJson(*batch.front()),
        std::make_shared<CreateVirtualTransactionRemoteRequestListener>(batch.front()));
}

// Holds back later sends only; a request already under way runs on and is settled as usual.
void EconomyTransactionManager::PauseSendingTransactions()
{
    EconomyLog::i(LOG_TAG, "SEND_TRANSACTIONS: Pause sending transactions.");
    pauseSendingTransactions = true;
}

// Only resets the flag. The queue moves again at the next call of SendTransactionsToServer.
void EconomyTransactionManager::UnpauseSendingTransactions()
{
    EconomyLog::i(LOG_TAG, "SEND_TRANSACTIONS: Unpause sending transactions.");
    pauseSendingTransactions = false;
}

// The excluded ids are those the given data already include; all other queued and incurred records
// are applied on top before storing.
void EconomyTransactionManager::storeWithLocalTransactions(
    const std::shared_ptr<EconomyPlayerData>& playerData, const std::set<std::string>& excluded)
{
    LocalStorageFactory::GetInstance().StorePlayerData(ApplyTransactionsLocally(playerData, excluded), false);
}

// Ends the sending of a single record. On failure the queue stays as it is and no new send starts,
// which avoids retrying in a tight loop; on success the record is settled and the next send
// follows.
void EconomyTransactionManager::FinishedSendingTransaction(const Record& transaction, bool success)
{
    if (!success) {
        clearSending();
        return;
    }
    {
        std::lock_guard lock(transactionQueueLock);
        // Compares pointers, not ids, so this must be the queued object itself and not the record
        // parsed from the answer.
        std::erase(transactionQueue, transaction);
    }
    LocalStorageFactory::GetInstance().UpdateVirtualTransactionStatus(
        transaction->TransactionIdentifier.value_or(""), TransactionStatus::Finished);
    // Must come before the send below, which would otherwise find the flag raised and return at
    // once.
    clearSending();
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnTransactionFinished(transaction);
    SendTransactionsToServer();
}

// Settles the confirmed part of a batch. The list and the flag are independent: records in the
// list are dequeued and reported even when success is false, which only keeps the next batch from
// starting. Without a list, the sending flag is lowered and no record changes.
void EconomyTransactionManager::FinishedSendingTransactions(
    const std::optional<RecordList>& successfulTransactions, bool success)
{
    if (successfulTransactions) {
        {
            std::lock_guard lock(transactionQueueLock);
            for (const Record& record : *successfulTransactions)
                std::erase(transactionQueue, record);
        }
        for (const Record& record : *successfulTransactions)
            LocalStorageFactory::GetInstance().UpdateVirtualTransactionStatus(
                record->TransactionIdentifier.value_or(""), TransactionStatus::Finished);
        clearSending();
        if (auto listener = EconomyManager::GetInstance().PrimaryListener())
            for (const Record& record : *successfulTransactions)
                listener->OnTransactionFinished(record);
    } else {
        clearSending();
    }
    if (success)
        SendTransactionsToServer();
}

// Decides whether an answer confirms the sent record. False means that the id differs or the
// signature does not match, and the callers then treat the record as a temporary failure.
// Migration and sync records skip these checks and the audit, but still move the last synced
// checkpoint.
bool EconomyTransactionManager::ProcessTransactionResponse(
    const JsonMap& responseData, const Record& responseRecord, const Record& sentRecord)
{
    if (!sentRecord->IsMigration() && !sentRecord->IsSync()) {
        const bool sameId = responseRecord->TransactionIdentifier == sentRecord->TransactionIdentifier;
        if (!sameId
            || !Parser::CheckTransactionSignature(responseRecord->TransactionIdentifier,
                responseRecord->CurrencyAdjustmentRecords(), responseRecord->GoodAdjustmentRecords(),
                Parser::ParseVirtualTransactionSignature(responseData))) {
            EconomyLog::w(LOG_TAG,
                "Detected unmatched transaction id or invalid signature on response.  Response will be ignored as an "
                "error.");
            TrackHelper::LogVirtualTransactionWarning();
            return false;
        }
        TrackHelper::LogVirtualTransactionSuccess();
        if (responseRecord->IsPurchase())
            AuditLocalAdjustments(responseRecord,
                Parser::ParseAdjustments(responseData, LocalStorageFactory::GetInstance().GetCurrencyCodes()));
    }
    if (auto player = EconomyConfiguration::GetInstance().EconomyPlayer())
        player->SetLastSyncedCheckpoint(responseRecord->Checkpoint);
    return true;
}

// Walks through the answers in order and stops at the first one that does not confirm its record.
// If A is confirmed and B fails temporarily in a batch of A, B and C, A is settled, the host is
// warned about B, and B and C stay queued, with C's answer not looked at.
void EconomyTransactionManager::ProcessMultipleTransactionResponse(
    const JsonMap& responseData, const platform::OrderedMap<std::string, Record>& transactionRecords)
{
    JsonList answers = Parser::ParseVirtualTransactionsData(responseData);
    // With no sent record there is none to name to the host's listener, so only the flag is
    // lowered.
    if (transactionRecords.empty()) {
        TrackHelper::LogVirtualTransactionWarning();
        FinishedSendingTransactions(std::nullopt, false);
        return;
    }
    // Stands for the batch in reports to the host when an answer cannot be parsed into a record or
    // the whole response is unusable.
    const Record representative = transactionRecords.values().front();
    if (!answers) {
        TrackHelper::LogVirtualTransactionWarning();
        FinishedSendingTransactions(std::nullopt, false);
        ProcessTemporaryTransactionFailure(representative, "");
        return;
    }
    auto playerData = trustedPlayerData(responseData);
    if (!playerData) {
        TrackHelper::LogSignatureError("playerData");
        FinishedSendingTransactions(RecordList(), false);
        ProcessTemporaryTransactionFailure(representative, "");
        return;
    }
    const auto codes = LocalStorageFactory::GetInstance().GetCurrencyCodes();
    std::set<std::string> confirmed;
    RecordList confirmedRecords;
    for (const platform::Value& value : *answers) {
        JsonMap answer = value.is<JsonMap>() ? value.as<JsonMap>() : nullptr;
        Record parsed = answer ? Parser::ParseTransactionData(answer, codes) : nullptr;
        if (DictionaryUtils::OptBool(answer, "ok", false)) {
            const Record* sent = parsed && parsed->TransactionIdentifier
                ? transactionRecords.find(*parsed->TransactionIdentifier)
                : nullptr;
            // An answer marked ok still has to name a sent record and pass its checks. Otherwise
            // control falls out of this branch to the temporary failure below the chain.
            if (sent && ProcessTransactionResponse(answer, parsed, *sent)) {
                confirmed.insert(*parsed->TransactionIdentifier);
                confirmedRecords.push_back(*sent);
                continue;
            }
        } else if (DictionaryUtils::OptBool(answer, "permanent_failure", false)) {
            // The confirmed records are settled first: once out of the queue they escape the
            // purge, which deletes the stored entry of each record still queued.
            FinishedSendingTransactions(confirmedRecords, false);
            ProcessPermanentTransactionFailure(parsed ? parsed : representative,
                DictionaryUtils::OptString(answer, "error_message", "").value_or(""), responseData);
            return;
        }
        // Stored before the confirmed records are dequeued, hence their ids are excluded. The
        // failed record and those after it are applied on top, since they are still queued.
        storeWithLocalTransactions(playerData, confirmed);
        FinishedSendingTransactions(confirmedRecords, false);
        ProcessTemporaryTransactionFailure(parsed ? parsed : representative, "");
        return;
    }
    // The player data must be stored before the next call, which may start another send right
    // away.
    storeWithLocalTransactions(playerData, confirmed);
    FinishedSendingTransactions(confirmedRecords, true);
}

// Code 428 means the service has rejected the record for good and leads to a purge; with another
// code, such as 500, the record stays queued for a later send.
void EconomyTransactionManager::ProcessTransactionErrorResponse(
    int32_t errorCode, const std::string& errorMessage, const JsonMap& responseData, const Record& sentRecord)
{
    if (errorCode == SERVER_REJECTED_ERROR_CODE)
        ProcessPermanentTransactionFailure(sentRecord, errorMessage, responseData);
    else
        ProcessTemporaryTransactionFailure(sentRecord, errorMessage);
}

// Drops all queued and incurred records, not just the rejected one, then takes over the service's
// balances. The purge comes first, so the listener already sees the emptied collections. The
// player data are stored without local changes on top, unlike after a success. If they fail the
// check, the stored data stay as they are.
void EconomyTransactionManager::ProcessPermanentTransactionFailure(
    const Record& sentRecord, const std::string& errorMessage, const JsonMap& responseData)
{
    TrackHelper::LogVirtualTransactionRejected();
    PurgeUnfinishedTransactions(sentRecord);
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnTransactionFailed(sentRecord, EconomyErrorCode::ServerRejectedRequest, errorMessage);
    if (auto playerData = trustedPlayerData(responseData)) {
        LocalStorageFactory::GetInstance().StorePlayerData(playerData, false);
    } else {
        EconomyLog::w(LOG_TAG, "Detected invalid signature for player Data");
        TrackHelper::LogSignatureError("playerData");
    }
}

// Changes no queue and starts no send: the record is tried again when something next calls
// SendTransactionsToServer. The error message is not passed on to the host.
void EconomyTransactionManager::ProcessTemporaryTransactionFailure(const Record& sentRecord, const std::string&)
{
    TrackHelper::LogVirtualTransactionWarning();
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnTransactionWarning(sentRecord);
}

EconomyTransactionManager::RecordList EconomyTransactionManager::unconfirmedRecords()
{
    // Each collection under its own lock, one after the other.
    RecordList records = QueuedRecords();
    for (const Record& record : IncurredRecords())
        records.push_back(record);
    return records;
}

void EconomyTransactionManager::PurgeUnfinishedTransactions(const Record& failedTransactionRecord)
{
    RecordList purged = unconfirmedRecords();
    // Added in case the failed record is in neither collection, as with one parsed from a batch
    // answer. If it is also queued, its id is simply deleted twice.
    purged.push_back(failedTransactionRecord);
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    for (const Record& record : purged)
        storage.DeleteTransactionRecord(record->TransactionIdentifier.value_or(""));
    {
        // This scope releases the queue lock before transactionsLock is taken, so the two are not
        // held together. Ongoing transactions are not cleared.
        std::lock_guard lock(transactionQueueLock);
        transactionQueue.clear();
    }
    std::lock_guard lock(transactionsLock);
    incurredTransactions.clear();
}

std::shared_ptr<EconomyPlayerData> EconomyTransactionManager::ApplyTransactionsLocally(
    const std::shared_ptr<EconomyPlayerData>& playerData)
{
    return ApplyTransactionsLocally(playerData, std::set<std::string>());
}

std::shared_ptr<EconomyPlayerData> EconomyTransactionManager::ApplyTransactionsLocally(
    const std::shared_ptr<EconomyPlayerData>& playerData, const std::string& transactionIdentifier)
{
    return ApplyTransactionsLocally(playerData, std::set<std::string>{transactionIdentifier});
}

// Replays the unconfirmed records on a copy, leaving out the given ids. The player data must not
// be null. Even with nothing to apply the caller gets a copy, so changing the result does not
// touch the input.
std::shared_ptr<EconomyPlayerData> EconomyTransactionManager::ApplyTransactionsLocally(
    const std::shared_ptr<EconomyPlayerData>& playerData, const std::set<std::string>& transactionIds)
{
    auto clone = playerData->Clone();
    const RecordList records = unconfirmedRecords();
    if (records.empty()) {
        EconomyLog::i(LOG_TAG, "Skipping applyTransactionsLocally.  No transactions to apply");
        return clone;
    }
    const platform::DateTime serverTime = EconomyManager::GetInstance().GetServerTime();
    // Order matters because a migration or sync record replaces the state instead of adding to it.
    // From 100, a record of -30, then a sync to 50, then one of +20 gives 70; with the sync last
    // it would be 50.
    for (const Record& record : records) {
        if (transactionIds.contains(record->TransactionIdentifier.value_or("")))
            continue;
        if (record->IsMigration() || record->IsSync()) {
            // Cleared first, so that currencies and goods the record does not list do not survive
            // from the service's data.
            clone->ClearAll(LocalStorageFactory::GetInstance().GetCurrencies());
            for (const auto& adjustment : record->CurrencyAdjustmentRecords())
                clone->SetCurrency(*adjustment);
            for (const auto& adjustment : record->GoodAdjustmentRecords())
                clone->SetGood(*adjustment, record->Date);
        } else {
            for (const auto& adjustment : record->CurrencyAdjustmentRecords())
                clone->AdjustCurrency(*adjustment);
            for (const auto& adjustment : record->GoodAdjustmentRecords())
                clone->AdjustGood(*adjustment, serverTime);
        }
    }
    return clone;
}

// Compares the record's own adjustments with the server's list and stores the difference on the
// transaction. If the record has -100 coins and the server -90, neither finds a match: the inverse
// of -100 and then the -90 are added, which leaves -90 in sum. The server's list is taken by value
// because matching empties it.
void EconomyTransactionManager::AuditLocalAdjustments(const Record& t, Adjustments serverAdjustments)
{
    // Works on a copy, so the record keeps its full list of adjustments.
    Adjustments localAdjustments = t->AdjustmentRecords;
    auto text = [](const Adjustments& list) {
        std::string joined;
        for (const auto& adjustment : list)
            joined += adjustment->ToString();
        return joined;
    };
    EconomyLog::d(LOG_TAG, "Auditing adjustments (SERVER)in " + text(serverAdjustments));
    EconomyLog::d(LOG_TAG, "Auditing adjustments (LOCAL)in " + text(localAdjustments));
    RemoveMatches(serverAdjustments, localAdjustments);
    if (!serverAdjustments.empty() || !localAdjustments.empty())
        TrackHelper::LogAfterVirtualTransactionAdjustmentNeeded();
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    const std::string id = t->TransactionIdentifier.value_or("");
    for (const auto& adjustment : localAdjustments) {
        EconomyLog::e(LOG_TAG, "Found adjustment mismatch during transaction, revoking " + adjustment->ToString());
        storage.AddAdjustmentToTransaction(id, adjustment->GetInverse());
    }
    for (const auto& adjustment : serverAdjustments) {
        EconomyLog::e(LOG_TAG, "Found adjustment mismatch during transaction, granting " + adjustment->ToString());
        storage.AddAdjustmentToTransaction(id, adjustment);
    }
}

// Strikes out pairs that agree in type, code, amount and duration, leaving in each list what the
// other lacks. One local entry cancels one server entry, so duplicates count: two equal server
// entries against one local entry leave one server entry.
void EconomyTransactionManager::RemoveMatches(Adjustments& serverAdjustments, Adjustments& localAdjustments)
{
    // Runs from the back, so erasing entry i does not shift the entries still to be visited. The
    // test comes before the decrement, so an empty list ends the loop at once.
    for (size_t i = serverAdjustments.size(); i-- > 0;) {
        const auto& server = *serverAdjustments[i];
        auto match = std::find_if(localAdjustments.begin(), localAdjustments.end(), [&](const auto& local) {
            return local->Type() == server.Type() && local->Code() == server.Code()
                && local->Amount() == server.Amount() && local->Duration() == server.Duration();
        });
        if (match != localAdjustments.end()) {
            localAdjustments.erase(match);
            serverAdjustments.erase(serverAdjustments.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace economy
