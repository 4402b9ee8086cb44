/*
 * Compares the purchase history received from the service with the records in LocalStorage and
 * decides for each entry whether to offer it to the primary listener, skip it or drop its local
 * record. A local record's status takes precedence; the service's own finished flag counts only
 * when there is no record. The class keeps no state between calls.
 */
#include "economy/tasks/RealMoneyPurchaseSyncer.h"

#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"

namespace economy {

namespace {

// Passes an empty digest and no details, and ignores the listener's answer. With no primary
// listener set, the offer is simply lost for this pass.
void offer(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    if (auto listener = EconomyManager::GetInstance().PrimaryListener())
        listener->HandlePurchase(purchase, "", {});
}

/// Finished and reconciled purchases were granted and reported, and failed ones are over: none is offered again.
bool isDoneWith(TransactionStatus status)
{
    return status == TransactionStatus::Finished || status == TransactionStatus::Failed
        || status == TransactionStatus::Reconciled;
}

} // namespace

void RealMoneyPurchaseSyncer::OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases)
{
    EconomyLog::d(LOG_TAG, "Successfully obtained real money purchase history.");
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    for (const std::shared_ptr<RealMoneyPurchase>& purchase : purchases) {
        if (!purchase)
            continue;
        const std::string id = purchase->TransactionIdentifier.value_or("");
        const std::shared_ptr<TransactionRecord> record = storage.GetTransactionRecord(id);
        if (!record) {
            EconomyLog::d(LOG_TAG,
                "Found real money purchase on the server not already in storage. Adding transaction record to local "
                "storage. id="
                    + id);
            // Without a local record, the service's flag is the only sign that the purchase is
            // over.
            if (purchase->PurchaseFinished)
                continue;
            EconomyLog::i(
                LOG_TAG, "Found real money purchase on the server not already fully processed. transactionId=" + id);
            offer(purchase);
        } else if (isDoneWith(record->Status)) {
            // Once the record is gone, a later history that still lists this purchase takes the
            // branch above, where PurchaseFinished decides.
            storage.DeleteRealTransactionRecord(id);
        } else {
            EconomyLog::i(LOG_TAG,
                "Found real money purchase on the server not already fully processed in storage. transactionId=" + id);
            offer(purchase);
        }
    }
}

void RealMoneyPurchaseSyncer::OnError(EconomyErrorCode errorCode, const std::string& errorMessage)
{
    EconomyLog::w(LOG_TAG,
        "Error when trying to obtain the real money purchase history. code="
            + std::to_string(static_cast<int>(errorCode)) + ",message=" + errorMessage);
}

} // namespace economy
