/*
 * Turns purchase outcomes into signals for the game, and handles the restore and the purchase
 * history. Each outcome method raises its signal first, through a wrapper that catches what
 * handlers throw, and then counts the outcome, so a faulty handler does not cost the count. A
 * failed purchase is also reported to the purchase service and the remote log. The restore waits
 * for the store's start before it touches the store, while the history goes straight to the
 * purchase service and needs no store.
 */
#include "sdk/iap/InAppPurchaser.h"

#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/StoreBase.h"
#include "sdk/iap/Transaction.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

// The outcome events that the game hears, the restore and the purchase history.

namespace iap {

namespace {

using Log = sdk::Log<InAppPurchaser>;

/// Reads exactly "yyyy-MM-dd'T'HH:mm:ss'Z'", with the Z as a plain letter and no zone conversion.
std::optional<platform::DateTime> parseHistoryDate(const std::string& text)
{
    // A 'd' stands for one digit and any other character must match itself. So
    // "2024-03-05T07:08:09Z" fits with its 20 characters, while a fraction of a second or an
    // offset such as "+01:00" is refused.
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size())
        return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !isDigit : text[i] != shape[i])
            return std::nullopt;
    }
    // The offsets follow the shape: in "2024-03-05T07:08:09Z" the month "03" starts at 5 and the
    // hour "07" at 11. The shape check must come first, as it guarantees that std::stoi sees
    // digits only.
    const auto number = [&text](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    try {
        return platform::DateTime(
            number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    } catch (...) {
        // Digits alone do not make a date: month 13 passes the shape check, and if the constructor
        // throws on such a value it counts as unreadable, like a wrong shape.
        return std::nullopt;
    }
}

// Gives an empty name when the transaction carries no error, so the count and the remote log can
// use it without a test.
std::string errorName(const Transaction& transaction)
{
    return transaction.Error ? platform::enumName(*transaction.Error) : "";
}

} // namespace

// Runs the raise at once, on the caller's stack. On an exception it sends the code, and the
// product id if given, to the remote log, then writes the message locally, where {0} is the
// error's text and {1} the product id or an empty text. It returns normally in both cases, and the
// callers rely on that to go on with their counts.
void InAppPurchaser::raiseOutcome(const Raise& raise, const std::string& code, const std::string& message,
    const std::optional<std::string>& productId)
{
    try {
        raise();
    } catch (...) {
        // A handler's fault stops the handlers behind it, but never the library.
        const sdk::ExceptionPtr error = sdk::ExceptionPtr::current();
        sdk::StringMap entry{{"code", code}};
        if (productId)
            entry.set("product_id", *productId);
        remoteLogException("error", std::move(entry), error);
        Log::Error(message, error, error.Message(), productId.value_or(""));
    }
}

// A null transaction is still raised and counted, with an empty product id and no request id.
void InAppPurchaser::OnPurchaseCompletedEvent(const std::shared_ptr<Transaction>& transaction)
{
    raiseOutcome([this, transaction] { PurchaseCompleted.raise(TransactionEventArgs{transaction}); },
        "purchase_completed_event_exception", "An error occurred at onPurchaseCompleted callback. ErrorMessage={0}");
    count({"purchase", "completed", transaction ? transaction->ProductId : ""},
        transaction ? std::optional(transaction->RequestId) : std::nullopt);
}

void InAppPurchaser::OnPurchaseFailedEvent(const std::shared_ptr<Transaction>& transaction)
{
    raiseOutcome([this, transaction] { PurchaseFailed.raise(TransactionEventArgs{transaction}); },
        "purchase_failed_event_exception", "An error occurred at onPurchaseFailed callback. ErrorMessage={0}");
    // Without a transaction there is nothing to report to the service, so the event is only
    // counted, with empty fields.
    if (!transaction) {
        count({"purchase", "failed", "", ""});
        return;
    }
    // The callback holds the log service itself and not the purchaser, so a failed report can
    // still be logged after the purchaser is gone.
    const auto service = logService;
    inAppPurchaseService->Failed(transaction).Callback([service](const sdk::Task<>& reported) {
        // Only a fault is logged; a cancelled report passes silently. The report is not awaited,
        // so the count and the log entry below do not depend on how it ends.
        if (!reported.IsFaulted())
            return;
        const sdk::ExceptionPtr error = sdk::firstInnerError(reported);
        sendRemoteLog(service, "error",
            {{"code", "purchase_failed_service_exception"}, {"exception_type", error.fullTypeName()},
                {"message", error.Message()}, {"stacktrace", error.StackTrace()}});
        Log::Error("An error occurred at when logging failed transaction. ErrorMessage={0}", error, error.Message());
    });
    const std::string error = errorName(*transaction);
    count({"purchase", "failed", transaction->ProductId, error, transaction->ErrorMessage}, transaction->RequestId);
    remoteLog("warn",
        {{"code", "purchase_failed"}, {"product_id", transaction->ProductId}, {"error", error},
            {"error_message", transaction->ErrorMessage}, {"transaction_id", transaction->TransactionId}});
}

void InAppPurchaser::OnPurchaseCancelledEvent(const std::shared_ptr<Transaction>& transaction)
{
    raiseOutcome([this, transaction] { PurchaseCancelled.raise(TransactionEventArgs{transaction}); },
        "purchase_cancelled_event_exception", "An error occurred at onPurchaseCancelled callback. ErrorMessage={0}");
    count({"purchase", "cancelled", transaction->ProductId}, transaction->RequestId);
}

void InAppPurchaser::OnPurchasePendingApprovalEvent(const std::shared_ptr<Transaction>& transaction)
{
    raiseOutcome([this, transaction] { PurchasePendingApprovalOccurred.raise(TransactionEventArgs{transaction}); },
        "purchase_pending_approval_event_exception",
        "Error occurred at onPurchasePendingApproval callback. ErrorMessage={0}");
    count({"purchase", "pending_approval", transaction ? transaction->ProductId : ""},
        transaction ? std::optional(transaction->RequestId) : std::nullopt);
}

void InAppPurchaser::OnPurchaseWarningEvent(const std::shared_ptr<Transaction>& transaction, const std::string& message)
{
    // Taken before the raise because this is the one outcome that also passes the product id on to
    // the exception log.
    const std::string productId = transaction ? transaction->ProductId : "";
    raiseOutcome([this, transaction] { PurchaseWarningOccurred.raise(TransactionEventArgs{transaction}); },
        "purchase_warning_event_exception",
        "An error occurred at onPurchaseWarning callback. ProductId={1}, ErrorMessage={0}", productId);
    count({"purchase", "warning", productId, message},
        transaction ? std::optional(transaction->RequestId) : std::nullopt);
}

void InAppPurchaser::OnPurchaseRestoredEvent(bool status)
{
    raiseOutcome([this, status] { PurchaseRestored.raise(PurchaseRestoredEventArgs{status}); },
        "purchase_restored_event_exception", "An error occurred at onPurchaseRestore callback. ErrorMessage={0}");
    count({"purchase", "restored", status ? "True" : "False"});
}

// Returns at once; the work happens when the wait for the store ends. The callback holds only a
// weak pointer, so a pending wait does not keep the purchaser alive, and a purchaser that is gone
// restores nothing.
void InAppPurchaser::RestorePurchases()
{
    count({"restorePurchases", "initiated"});
    const std::weak_ptr<InAppPurchaser> self = weak_from_this();
    storeInitWait().Callback([self](const sdk::Task<>& waited) {
        const auto purchaser = self.lock();
        if (!purchaser)
            return;
        if (!waited.IsCanceled() && !waited.IsFaulted()) {
            // Restored purchases come back as ordinary store transactions.
            purchaser->store->RestorePurchases();
            return;
        }
        // A store start that faulted lands here too, and is logged and counted as a timeout like a
        // cancelled wait.
        const double seconds = purchaser->storeInitTimeoutSeconds();
        Log::Warn("Timed out after {0}s waiting for store to initialize.  Not restoring purchases.", seconds);
        purchaser->count({"restorePurchases", "failed", "timeout"});
        purchaser->remoteLog(
            "warn", {{"code", "restore_purchase_store_init_timed_out"}, {"timeout", platform::toText(seconds)}});
    });
}

// Asks the service for one page and converts the answer. The callback captures nothing, so it does
// not depend on the purchaser still being there. An empty list in the answer is a success without
// records, whereas a missing list is an error.
sdk::Task<FetchTransactionHistoryResult> InAppPurchaser::FetchTransactionHistory(TransactionHistoryRequest request)
{
    return inAppPurchaseService->FetchTransactionHistory(request.Page, request.PerPage)
        .CallbackOrForwardErrors([](const InAppPurchaseServiceResult& result) {
            if (!result.IsSuccessful()) {
                Log::Warn("Failed to retrieve transaction history");
                return FetchTransactionHistoryResult(result.ErrorInfo());
            }
            // A missing response becomes an empty JSON value, which is no list, so it takes the
            // same error path below as a response with the wrong content.
            const sdk::JsonValue history = result.Response
                ? sdk::CollectionsUtil::GetObject(*result.Response, "transaction_history")
                : sdk::JsonValue();
            const sdk::JsonList* list = history.as<sdk::JsonList>();
            if (!list) {
                Log::Warn("Failed to retrieve transaction history");
                return FetchTransactionHistoryResult(std::make_shared<const sdk::ErrorInfo<>>(
                    sdk::ErrorValue(), "History list could not be found in response"));
            }
            platform::List<TransactionHistory> records;
            for (const sdk::JsonValue& element : *list) {
                const sdk::JsonObject* entry = element.as<sdk::JsonObject>();
                // An element that is no object is skipped, so the result can hold fewer records
                // than the list had elements.
                if (!entry)
                    continue;
                TransactionHistory record;
                record.TransactionId = sdk::CollectionsUtil::GetString(*entry, "transaction_identifier");
                record.os = sdk::CollectionsUtil::GetString(*entry, "os");
                record.ProductId = sdk::CollectionsUtil::GetString(*entry, "product_id");
                // A record with an unreadable date is kept, with TransactionDate left at its
                // initial value; the other fields remain usable.
                if (const auto date = parseHistoryDate(sdk::CollectionsUtil::GetString(*entry, "occurred_at")))
                    record.TransactionDate = *date;
                records.push_back(std::move(record));
            }
            return FetchTransactionHistoryResult(std::move(records));
        });
}

} // namespace iap
