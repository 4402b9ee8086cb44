/*
 * Polls the purchase history in a routine until a given transaction id appears, then marks its
 * record as processed and hands the purchase to the primary listener. Each fetch answers through a
 * listener object that stores the list in completedPurchases, and the routine reads that field
 * after a fixed wait instead of being woken by the answer. The field is shared by all polls of the
 * component, so one poll can find its purchase in a list that another one fetched.
 */
#include "economy/tasks/TransactionProcessor.h"

#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Purchase.h"
#include "economy/storage/LocalStorage.h"
#include "platform/base/EnumNames.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(TransactionProcessor, platform::Component);

TransactionProcessor::RealMoneyPurchaseHistoryListenerImpl::RealMoneyPurchaseHistoryListenerImpl(
    platform::Ref<TransactionProcessor> processor)
    : processor(std::move(processor))
{
}

void TransactionProcessor::RealMoneyPurchaseHistoryListenerImpl::OnSuccess(
    const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases)
{
    EconomyLog::d(
        LOG_TAG, "Obtained a list of real money purchases from the server. size=" + std::to_string(purchases.count()));
    // The answer may arrive after the component is gone, so the reference is tested before it is
    // written through.
    if (processor)
        processor->completedPurchases = purchases;
}

void TransactionProcessor::RealMoneyPurchaseHistoryListenerImpl::OnError(
    EconomyErrorCode errorCode, const std::string& errorMessage)
{
    // The stored history is left alone, so after a failed fetch the poll searches the last list
    // that did arrive.
    EconomyLog::w(LOG_TAG,
        "Error obtaining real money purchase history. code=" + platform::enumName(errorCode)
            + ",message=" + errorMessage);
}

void TransactionProcessor::Process(std::shared_ptr<RealMoneyPurchase> purchase, const std::string& transactionId)
{
    EconomyLog::d(LOG_TAG, "Attempting to process a transaction. id=" + transactionId);
    startRoutine(ProcessRoutine(std::move(purchase), transactionId));
}

// Both parameters are taken by value because the routine outlives the call to Process, whose
// transactionId is only a reference.
platform::Routine TransactionProcessor::ProcessRoutine(
    std::shared_ptr<RealMoneyPurchase> purchase, std::string transactionId)
{
    EconomyLog::d(LOG_TAG, "Attempting the poll for the transaction.");
    for (int32_t attempt = 0; attempt < MAX_POLLS; ++attempt) {
        // One attempt waits 2 seconds, fetches, then waits 3 more for the answer. The list is thus
        // searched at about 5, 10 and so on up to 60 seconds over the 12 attempts.
        co_yield platform::WaitSeconds{2};
        EconomyLog::d(LOG_TAG, "Attempting to fetch real money history from server.");
        EconomyManager::GetInstance().FetchRealMoneyPurchaseHistory(
            std::make_shared<RealMoneyPurchaseHistoryListenerImpl>(platform::Ref<TransactionProcessor>(this)));
        co_yield platform::WaitSeconds{3};

        // An answer that comes later than this is looked at by the next poll; one fetched by another poll counts too.
        const platform::List<std::shared_ptr<RealMoneyPurchase>> history = completedPurchases;
        for (const std::shared_ptr<RealMoneyPurchase>& listed : history) {
            if (!listed)
                continue;
            // The host gets an object of its own, so what it sets on the purchase does not alter
            // the entry that other polls may read.
            auto copy = std::make_shared<RealMoneyPurchase>(*listed);
            if (copy->TransactionIdentifier != transactionId)
                continue;
            // Processed, not finished: the transaction sender offers it to the host again until it is finished.
            EconomyLog::d(LOG_TAG, "Updating transaction record to finished.");
            // The status is written before the listener is called; in the reverse order, a status
            // set during that call would be overwritten with Processed.
            LocalStorageFactory::GetInstance().UpdateRealTransactionStatus(transactionId, TransactionStatus::Processed);
            EconomyLog::d(LOG_TAG, "Transaction record matched! Calling HandlePurchase..");
            if (auto listener = EconomyManager::GetInstance().PrimaryListener())
                listener->HandlePurchase(copy, "", {});
            co_return;
        }
        EconomyLog::d(
            LOG_TAG, "List did not contain transaction. id=" + transactionId + ",attempt=" + std::to_string(attempt));
    }
    EconomyLog::d(LOG_TAG,
        "Unable to find transaction record after " + std::to_string(MAX_POLLS)
            + " attempts. Calling OnPurchaseWarning..");
    // Giving up leaves the stored record as it is. The purchase passed to Process is needed only
    // here, for its sku, and a null one yields an empty sku.
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->OnPurchaseWarning(purchase ? purchase->ItemSku.value_or("") : std::string(), {});
}

} // namespace economy
