/*
 * Takes a purchase through a risk screen, records it among the pending requests, waits a bounded
 * time for the store to start and then asks the store to buy. Purchase starts the screen, whose
 * callback passes through screened to recordAndBuy unless the answer is an explicit rejection. The
 * steps share one PurchaseRequest, whose id and metadata are copied into each failed transaction
 * built here. FinishTransaction closes the path: it tells the store and then drops the pending
 * request, which until then makes another purchase of the same product reuse it.
 */
#include "sdk/iap/InAppPurchaser.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/RetryHelper.h"
#include "sdk/iap/StoreBase.h"
#include "sdk/iap/Transaction.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

// A purchase from the risk screen to the store, and its finish once the game has granted the goods.

namespace iap {

namespace {

using Log = sdk::Log<InAppPurchaser>;

} // namespace

// The returned task covers the risk screen and its callback only. The wait for the store begins
// inside that callback and its task is dropped, so a caller can't learn from this task whether the
// store purchase succeeded.
sdk::Task<> InAppPurchaser::Purchase(std::shared_ptr<PurchaseRequest> request)
{
    const std::string productId = request->ProductId;
    // Replaces the start time set when the request was created, so the expiry period counts from
    // this call.
    request->StartTime = platform::Time::utcNow();
    count({"purchase", "initiated", productId, settings->GameVersion}, request->RequestId);
    Log::Info("purchasing productId={0}", productId);

    // The callback holds the request strongly but the purchaser weakly, so a slow screen does not
    // keep the purchaser alive. If the purchaser is gone by then, nothing more happens.
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    return inAppPurchaseService->Screen(request->PurchasableItem)
        .Callback([self, request](const sdk::TaskBase& screen) {
            if (const auto purchaser = self.lock())
                purchaser->screened(request, screen);
        });
}

void InAppPurchaser::screened(const std::shared_ptr<PurchaseRequest>& request, const sdk::TaskBase& screenTask)
{
    // An exception while handling the answer counts as no rejection: it is logged and control
    // falls through to recordAndBuy.
    try {
        if (isRiskRejected(request, screenTask))
            return;
    } catch (...) {
        const sdk::ExceptionPtr error = sdk::ExceptionPtr::current();
        Log::Warn("An exception occurred while handling Screen result.", error);
        remoteLog("warn",
            {{"code", "screen_handle_exception"}, {"method", "purchase"}, {"message", error.Message()},
                {"stacktrace", error.StackTrace()}});
    }
    recordAndBuy(request);
}

// Returns true only after it has raised the failed event itself, so the caller just stops. That
// happens before recordAndBuy, so a rejected request is never added to the pending list.
bool InAppPurchaser::isRiskRejected(const std::shared_ptr<PurchaseRequest>& request, const sdk::TaskBase& screenTask)
{
    // Only an explicit rejection stops the purchase: a screen that could not answer lets it through.
    const sdk::Task<InAppPurchaseServiceResult> screen(screenTask);
    if (screen.IsFaulted()) {
        const sdk::ExceptionPtr error = sdk::firstInnerError(screen);
        Log::Warn("Risk screen task encountered an exception.", error);
        remoteLog(
            "warn", {{"screen_task", "exception"}, {"message", error.Message()}, {"stacktrace", error.StackTrace()}});
        return false;
    }
    if (screen.IsCanceled()) {
        Log::Info("Risk screen task was cancelled.");
        remoteLog("info", {{"screen_task", "cancelled"}});
        return false;
    }
    // Read only once the faulted and cancelled cases are out of the way, since a task in either
    // state has no result to give.
    const InAppPurchaseServiceResult& result = screen.Result();
    if (!result.IsSuccessful()) {
        Log::Warn("Risk screen task result unsuccessful.");
        remoteLog("info", {{"screen_task", "result_unsuccessful"}});
        return false;
    }
    // A response without a "success" key counts as successful, because the default is true. One
    // that says false is ignored even if it also holds an action.
    if (!result.Response || !sdk::CollectionsUtil::GetBool(*result.Response, "success", true))
        return false;
    // The comparison ignores case: {"action": "Reject"} without a "success" key becomes "reject"
    // and stops the purchase, while a missing action or another word lets it go on.
    const sdk::JsonValue action = sdk::CollectionsUtil::GetObject(*result.Response, "action");
    if (action.isNull() || platform::toLower(action.ToString()) != "reject")
        return false;

    count({"purchase", "risk_rejected", request->ProductId}, request->RequestId);
    const std::string response = sdk::Json::Serialize(*result.Response);
    Log::Error("Risk rejected transactions.  Response = {0}", response);
    remoteLog("warn", {{"code", "risk_rejected_transaction"}, {"method", "purchase"}, {"response", response}});
    const auto transaction = transactionFactory->CreateTransaction();
    transaction->State = Transaction::TransactionState::Failed;
    transaction->ProductId = request->ProductId;
    transaction->ErrorMessage = "Risk rejected transactions";
    transaction->Error = Transaction::TransactionError::RiskScreenFailed;
    transaction->RequestId = request->RequestId;
    transaction->Metadata = request->Metadata;
    OnPurchaseFailedEvent(transaction);
    return true;
}

// Keeps at most one live request per product in use. With an unfailed request from three days ago,
// that one is used again; if it is eleven days old or marked failed, the new request goes in front
// of it.
void InAppPurchaser::recordAndBuy(std::shared_ptr<PurchaseRequest> request)
{
    // Finds the request added last for this product, because Add puts new ones at the front of the
    // list.
    const PurchaseRequestPtr existing = purchaseRequests->FindByProductId(request->ProductId);
    if (!existing || existing->HasExpired() || existing->Failed) {
        purchaseRequests->Add(request);
    } else {
        Log::Warn("A purchase has already been made with this product id. Please call FinishPurchase to purchase "
                  "again. RequestId={0}",
            existing->RequestId);
        // From here on the earlier request's id and metadata go to the store and into the events.
        // The request passed in is not recorded.
        request = existing;
    }

    // Asked for before the wait begins, so that the bounded time is not spent on a retry that is
    // still pending.
    storeInitRetryer->ForceRetryNow();
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    storeInitWait().Callback([self, request](const sdk::Task<>& waited) {
        const auto purchaser = self.lock();
        if (!purchaser)
            return;
        // Cancelled and faulted both count as a timeout. The game then gets a failed transaction
        // and the store is not asked.
        if (waited.IsCanceled() || waited.IsFaulted()) {
            Log::Warn("Timed out after {0}s waiting for store to initialize during purchase.",
                purchaser->storeInitTimeoutSeconds());
            const auto transaction = purchaser->transactionFactory->CreateTransaction();
            transaction->Error = Transaction::TransactionError::NotInitialized;
            transaction->RequestId = request->RequestId;
            transaction->State = Transaction::TransactionState::Failed;
            transaction->ProductId = request->ProductId;
            transaction->ErrorMessage = "Store init timed out.";
            transaction->Metadata = request->Metadata;
            purchaser->OnPurchaseFailedEvent(transaction);
            return;
        }
        // A store that gave up starting is still asked: only the wait is bounded.
        purchaser->count({"purchase", "store_purchase_started", request->ProductId}, request->RequestId);
        purchaser->store->Purchase(request);
    });
}

// Works only on the transaction it is given, which must carry a product id if its request id is
// empty. When the wait times out, the store is not told and the pending request stays recorded.
void InAppPurchaser::FinishTransaction(std::shared_ptr<Transaction> transaction)
{
    count({"finishPurchase", "initiated", transaction->ProductId}, transaction->RequestId);
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    storeInitWait().Callback([self, transaction](const sdk::Task<>& waited) {
        const auto purchaser = self.lock();
        if (!purchaser)
            return;
        if (waited.IsCanceled() || waited.IsFaulted()) {
            const double seconds = purchaser->storeInitTimeoutSeconds();
            Log::Warn("Timed out after {0}s waiting for store to initialize.  Not finishing transaction for product ID "
                      "{1}.",
                seconds, transaction->ProductId);
            purchaser->count({"finishPurchase", "failed", transaction->ProductId, "timeout"}, transaction->RequestId);
            purchaser->remoteLog(
                "warn", {{"code", "finish_transaction_store_init_timed_out"}, {"timeout", platform::toText(seconds)}});
            return;
        }
        // The store comes first: if this call throws, the request is not deleted and the purchase
        // remains on record.
        purchaser->store->FinishPurchase(transaction);
        // A transaction deletes the request that it answers. Only one that names no request falls back to its
        // product's newest, so finishing an older purchase never deletes a newer request for the same product.
        const std::string requestId = transaction->RequestId;
        const std::string productId = transaction->ProductId;
        if (!requestId.empty())
            purchaser->purchaseRequests->DeleteById(requestId);
        else
            purchaser->purchaseRequests->Delete(
                [&productId](const PurchaseRequest& request) { return request.ProductId == productId; });
        purchaser->count({"finishPurchase", "completed", transaction->ProductId}, transaction->RequestId);
    });
}

} // namespace iap
