/*
 * Takes a purchase from the store's answer to its reported outcome. Save has a completed
 * transaction validated by the payments service and passes any other state straight to PostSave.
 * The reply either queues the transaction for another try or lets it go on to PostSave, as
 * completed or as failed. PostSave raises the purchaser's event for the state first and updates
 * the pending requests after it. A shared_ptr must own the transaction, since these steps call
 * shared_from_this.
 */
#include "sdk/iap/Transaction.h"

#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/tracking/Taxonomy.h"

namespace iap {

using Log = sdk::Log<Transaction>;

Transaction::Transaction(std::shared_ptr<TransactionQueueBase> transactionQueue,
    std::weak_ptr<iap::InAppPurchaser> inAppPurchaser, std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService,
    std::shared_ptr<sdk::ITrackService> trackService, std::shared_ptr<iap::PurchaseRequests> purchaseRequests,
    std::shared_ptr<sdk::remotelog::ILogService> logService)
    : InAppPurchaser(std::move(inAppPurchaser))
    , InAppPurchaseService(std::move(inAppPurchaseService))
    , PurchaseRequests(std::move(purchaseRequests))
    , transactionQueue(transactionQueue)
    , logService(std::move(logService))
    , trackService(std::move(trackService))
{
}

// A null request changes nothing. PostSave looks the pending request up by the RequestId taken
// here, so it has to be set before Save.
void Transaction::SetPurchaseRequest(const std::shared_ptr<const PurchaseRequest>& request)
{
    if (!request)
        return;
    RequestId = request->RequestId;
    PurchasableItem = request->PurchasableItem;
    Metadata = request->Metadata;
}

sdk::Task<> Transaction::Save()
{
    Log::Info("Saving Transaction. State={0}, Error={1}, ErrorMessage={2}", State, Error, ErrorMessage);
    // Only a completed purchase is validated; a failed or cancelled one is reported before Save
    // returns its finished task.
    if (State != TransactionState::Completed) {
        PostSave();
        return sdk::Tasks::CompletedTask();
    }
    countPurchaseStep(trackService, {"purchase", "validation_started", ProductId}, RequestId);
    // The callback holds this pointer, so the transaction outlives the validation call even when
    // the caller lets go of it.
    const auto self = shared_from_this();
    return InAppPurchaseService->Validate(self).CallbackOrForwardErrors(
        [self](const InAppPurchaseServiceResult& result) {
            const bool successful = result.IsSuccessful();
            // The pointer refers into the result, so it is good only during this call.
            self->handleValidation(result.Response ? &*result.Response : nullptr, successful);
        });
}

// For a successful call, {"status": true} leaves the state Completed and {"status": false} turns
// it into Failed, both followed by PostSave. An empty object, like an unsuccessful call, raises a
// warning and queues the transaction instead.
void Transaction::handleValidation(const sdk::JsonObject* response, bool successful)
{
    if (!successful || !response || response->empty()) {
        // The back end did not judge the receipt, so it is asked again later; the purchase is not over.
        countPurchaseStep(trackService, {"purchase", "validation_failed", ProductId, "Empty response"}, RequestId);
        Log::Error("Server receipt validation could not be completed for transactionId={0}.  The response was empty.",
            TransactionId);
        sendRemoteLog(logService, "error",
            {{"code", "transaction_validation_could_not_complete"}, {"message", "server_validation_could_not_complete"},
                {"transaction_id", TransactionId}});
        if (const auto purchaser = InAppPurchaser.lock())
            purchaser->OnPurchaseWarningEvent(shared_from_this(), "Empty validation response.");
        if (const auto queue = transactionQueue.lock())
            queue->Enqueue(shared_from_this());
        // PostSave is skipped and the state stays Completed, so a later Save validates again and
        // no completed event has been raised yet.
        return;
    }
    if (!sdk::CollectionsUtil::GetBool(*response, "status")) {
        const std::string text = sdk::Json::Serialize(*response);
        countPurchaseStep(trackService, {"purchase", "validation_failed", ProductId, text}, RequestId);
        Log::Error("Server receipt validation failed for transactionId={0}.  Response={1}", TransactionId, text);
        sendRemoteLog(logService, "error",
            {{"code", "transaction_validation_failure"}, {"message", "server_validation_failed"},
                {"transaction_id", TransactionId}, {"response", text}});
        // Set before PostSave, which chooses the event and the treatment of the request by this
        // state.
        State = TransactionState::Failed;
        Error = TransactionError::ReceiptValidationError;
        ErrorMessage = "Server receipt validation failed";
        Status = InAppPurchaseStatus::ReceiptValidationError;
    }
    PostSave();
}

void Transaction::PostSave()
{
    const auto self = shared_from_this();
    if (const auto purchaser = InAppPurchaser.lock()) {
        switch (State) {
        case TransactionState::Failed:
            purchaser->OnPurchaseFailedEvent(self);
            break;
        case TransactionState::PendingApproval:
            purchaser->OnPurchasePendingApprovalEvent(self);
            break;
        case TransactionState::Cancelled:
            purchaser->OnPurchaseCancelledEvent(self);
            break;
        case TransactionState::Completed:
            purchaser->OnPurchaseCompletedEvent(self);
            break;
        // Neither state is an outcome, so there is no event, and the pending request stays as it
        // is.
        case TransactionState::Unknown:
        case TransactionState::Pending:
            break;
        }
    }
    if (!PurchaseRequests)
        return;
    // A handler may have changed the state, so it is read again.
    if (State == TransactionState::Failed) {
        // Marked rather than deleted, so that the product can be bought again at once.
        if (const PurchaseRequestPtr request = PurchaseRequests->FindById(RequestId)) {
            // Setting the flag does not go through the list's own methods, so the file is saved
            // explicitly. Save throws when it cannot write, by which time the failed event has
            // already been raised.
            request->Failed = true;
            PurchaseRequests->Save();
        }
    } else if (State == TransactionState::Cancelled) {
        // A cancelled request is removed outright, while one that completed or awaits approval is
        // not touched here.
        PurchaseRequests->DeleteById(RequestId);
    }
}

std::string Transaction::ToString() const
{
    return platform::formatText("[Transaction: RequestId={0}, ProductId={1}, TransactionId={2}, State={3}, Status={4}, "
                                "Error={5}, ErrorMessage={6}, RetryCount={7}]",
        RequestId, ProductId, TransactionId, State, Status, Error, ErrorMessage, RetryCount);
}

} // namespace iap
