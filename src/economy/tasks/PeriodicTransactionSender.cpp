/*
 * Runs one pass over the locally stored transactions each time the periodic task fires. TaskToRun
 * handles real-money records first, grouped by the state that LocalStorage reports for them, and
 * then asks EconomyTransactionManager to send the virtual ones. Processed purchases go straight to
 * the primary listener, while pending, finished and failed ones go through EconomyManager
 * handlers. No progress is kept in this class: a record that is still in the same state at the
 * next run is picked up again.
 */
#include "economy/tasks/PeriodicTransactionSender.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(PeriodicTransactionSender, PeriodicTask);

namespace {

std::string identifierOf(const TransactionRecord& record)
{
    return record.TransactionIdentifier.value_or("");
}

// Gives an empty pointer when the record holds no purchase or one of another kind; the callers
// pass that on. Otherwise the result shares the record's own purchase object, so a change made
// through it shows in the record as well.
std::shared_ptr<RealMoneyPurchase> purchaseOf(const TransactionRecord& record)
{
    return std::dynamic_pointer_cast<RealMoneyPurchase>(record.Purchase);
}

} // namespace

PeriodicTransactionSender::PeriodicTransactionSender()
    : PeriodicTask("economy::PeriodicTransactionSender", DefaultRuntimeValues::PERIODIC_TRANSACTION_SENDER_INTERVAL)
{
}

void PeriodicTransactionSender::ResetInterval(int64_t interval)
{
    // The interval is in milliseconds. Outside developer mode 15000 is raised to 60000, while
    // 90000 passes unchanged.
    PeriodicTask::ResetInterval(
        AtLeast(interval, 60000, "Transaction Sender Interval can't be less than 1 minute. Adjusting to 1 minute."));
}

void PeriodicTransactionSender::TaskToRun()
{
    ProcessRealMoneyTransactions();
    ProcessVirtualTransactions();
}

void PeriodicTransactionSender::ProcessRealMoneyTransactions()
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EconomyManager& manager = EconomyManager::GetInstance();

    for (const std::shared_ptr<TransactionRecord>& record : storage.GetProcessedRealTransactions()) {
        EconomyLog::i(LOG_TAG, "Process real money purchase in Processed State: " + identifierOf(*record));
        // The listener's answer is not used here, so an offer alone does not take the record out
        // of the processed state.
        if (auto listener = manager.PrimaryListener())
            listener->HandlePurchase(purchaseOf(*record), record->EconomyDigest.value_or(""), {});
    }

    // Only the front record is handled, so with three pending purchases the other two wait for
    // later runs.
    const TransactionRecordList pending = storage.GetPendingRealTransactions();
    if (!pending.empty()) {
        const std::shared_ptr<TransactionRecord>& record = pending.front();
        EconomyLog::i(LOG_TAG, "Process real money purchase in Pending State: " + identifierOf(*record));
        const std::shared_ptr<RealMoneyPurchase> purchase = purchaseOf(*record);
        Text requestId = purchase ? purchase->RequestId : Text();
        // This also covers a record without a real-money purchase, whose request id was left empty
        // above. Outside web payments the handler receives the empty request id as it is.
        if (!requestId && EconomyConfiguration::GetInstance().IsWebPayments()) {
            EconomyLog::d(LOG_TAG, "RequestId is null. Using TransactionId instead.");
            requestId = record->TransactionIdentifier;
        }
        manager.HandlePendingPurchase(purchase, requestId);
    }

    const TransactionRecordList finished = storage.GetFinishedRealTransactions();
    if (!finished.empty()) {
        EconomyLog::i(LOG_TAG, "Process real money purchase in Finished State: " + identifierOf(*finished.front()));
        manager.HandleFinishedPurchase(purchaseOf(*finished.front()));
    }

    const TransactionRecordList failed = storage.GetFailedRealTransactions();
    if (!failed.empty()) {
        EconomyLog::i(LOG_TAG, "Process real money purchase in Failed State: " + identifierOf(*failed.front()));
        manager.HandleFailedPurchase(purchaseOf(*failed.front()));
    }
}

void PeriodicTransactionSender::ProcessVirtualTransactions()
{
    EconomyLog::i(LOG_TAG, "Process virtual transactions");
    EconomyTransactionManager::GetInstance().SendTransactionsToServer();
}

} // namespace economy
