/*
 * Turns the outcome of the purchaser's tasks into events and passes simple commands straight on to
 * the purchaser. The fetching routines yield a task, rethrow its fault, then translate its result
 * into event arguments raised on signals that the facade owns. Listeners for purchase outcomes are
 * attached directly to the purchaser's signals instead, so those events do not pass through the
 * raise methods here. An exception from a handler of the facade's own events is caught and logged,
 * so the routine that raised the event carries on. Subscribe before starting a routine: the facade
 * keeps no copy of the arguments for later listeners.
 */
#include "sdk/iap/InAppPurchase.h"

#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/iap/InAppPurchaserBase.h"
#include "sdk/logging/Logger.h"
#include "sdk/logging/remote/ILogService.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/ITrackService.h"

namespace iap {

namespace {

using Log = sdk::Log<InAppPurchase>;

void deprecated(const std::string& notice)
{
    Log::LogOnce(sdk::LogLevel::Warn, notice);
}

/// Ends the routine with the task's fault: a failed result is an event, but a fault is not the library's to hide.
void rethrowFault(const sdk::TaskBase& task)
{
    // Does nothing for a task that did not fault, so callers can run it straight after the yield
    // and before reading the result.
    if (task.IsFaulted())
        sdk::firstInnerError(task).rethrow();
}

// The member pointer is a template argument, not a captured value, so each instantiation is an
// ordinary function whose address fits the function pointer that forward takes. It returns a
// reference because the subscription must land on the purchaser's own signal, not on a copy.
template <auto member>
auto& signalOf(InAppPurchaserBase& purchaser)
{
    return purchaser.*member;
}

} // namespace

// The parameters share their names with the members; inside the initializers the moved names are
// the parameters. Initialization follows the declaration order in the class, whatever the order
// written here.
InAppPurchase::InAppPurchase(std::shared_ptr<InAppPurchaserBase> inAppPurchaser,
    std::shared_ptr<sdk::ITrackService> trackService, std::shared_ptr<sdk::remotelog::ILogService> logService)
    : trackService(std::move(trackService))
    , logService(std::move(logService))
    , inAppPurchaser(std::move(inAppPurchaser))
{
    deprecated("DEPRECATED: InAppPurchase()");
}

// Resolves the purchaser's signal only after the null check, which is why callers pass an accessor
// and not the signal itself. The event name serves the notice alone: "OnPurchaseFailed" becomes
// "DEPRECATED: InAppPurchase.OnPurchaseFailed.Add". Without a purchaser the handler is dropped and
// the caller gets a default-constructed subscription.
template <typename Args>
sdk::Subscription InAppPurchase::forward(const char* event, sdk::Signal<const Args&>& (*signalOf)(InAppPurchaserBase&),
    std::function<void(const Args&)> handler)
{
    deprecated(std::string("DEPRECATED: InAppPurchase.") + event + ".Add");
    if (!inAppPurchaser) {
        Log::Error("Cannot subscribe to event when InAppPurchaser is null.");
        return {};
    }
    return signalOf(*inAppPurchaser).subscribe(std::move(handler));
}

// Counterpart of forward. The event name is used only for the notice; what is released depends
// entirely on the subscription passed in. Without a purchaser it logs and returns with the
// subscription unchanged.
void InAppPurchase::unsubscribe(const char* event, sdk::Subscription& subscription)
{
    deprecated(std::string("DEPRECATED: InAppPurchase.") + event + ".Remove");
    if (!inAppPurchaser) {
        Log::Error("Cannot unsubscribe to event when InAppPurchaser is null.");
        return;
    }
    subscription.reset();
}

// Uses the facade's own signal, so it works without a purchaser and logs no deprecation notice,
// unlike the subscriptions that go through forward.
sdk::Subscription InAppPurchase::AddOnReady(ReadyHandler handler)
{
    return OnReady.subscribe(std::move(handler));
}

void InAppPurchase::RemoveOnReady(sdk::Subscription& subscription)
{
    subscription.reset();
}

sdk::Subscription InAppPurchase::AddOnPurchaseWarning(TransactionHandler handler)
{
    // The public event name and the purchaser's signal name differ here, so the string and the
    // member pointer must be kept paired by hand; the compiler checks only the argument type.
    return forward("OnPurchaseWarning", &signalOf<&InAppPurchaserBase::PurchaseWarningOccurred>, std::move(handler));
}

void InAppPurchase::RemoveOnPurchaseWarning(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchaseWarning", subscription);
}

sdk::Subscription InAppPurchase::AddOnPurchaseCompleted(TransactionHandler handler)
{
    return forward("OnPurchaseCompleted", &signalOf<&InAppPurchaserBase::PurchaseCompleted>, std::move(handler));
}

void InAppPurchase::RemoveOnPurchaseCompleted(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchaseCompleted", subscription);
}

sdk::Subscription InAppPurchase::AddOnPurchaseFailed(TransactionHandler handler)
{
    return forward("OnPurchaseFailed", &signalOf<&InAppPurchaserBase::PurchaseFailed>, std::move(handler));
}

void InAppPurchase::RemoveOnPurchaseFailed(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchaseFailed", subscription);
}

sdk::Subscription InAppPurchase::AddOnPurchaseCancelled(TransactionHandler handler)
{
    return forward("OnPurchaseCancelled", &signalOf<&InAppPurchaserBase::PurchaseCancelled>, std::move(handler));
}

void InAppPurchase::RemoveOnPurchaseCancelled(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchaseCancelled", subscription);
}

sdk::Subscription InAppPurchase::AddOnPurchaseRestored(RestoredHandler handler)
{
    return forward("OnPurchaseRestored", &signalOf<&InAppPurchaserBase::PurchaseRestored>, std::move(handler));
}

void InAppPurchase::RemoveOnPurchaseRestored(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchaseRestored", subscription);
}

sdk::Subscription InAppPurchase::AddOnPurchasePendingApproval(TransactionHandler handler)
{
    return forward("OnPurchasePendingApproval", &signalOf<&InAppPurchaserBase::PurchasePendingApprovalOccurred>,
        std::move(handler));
}

void InAppPurchase::RemoveOnPurchasePendingApproval(sdk::Subscription& subscription)
{
    unsubscribe("OnPurchasePendingApproval", subscription);
}

// Another signal owned by the facade: both Initialize and GetProducts raise it, so a handler can
// run without having asked for products itself.
sdk::Subscription InAppPurchase::AddOnGetProducts(ProductsHandler handler)
{
    return OnGetProducts.subscribe(std::move(handler));
}

void InAppPurchase::RemoveOnGetProducts(sdk::Subscription& subscription)
{
    subscription.reset();
}

sdk::Subscription InAppPurchase::AddOnGetTransactionHistory(HistoryHandler handler)
{
    return OnGetTransactionHistory.subscribe(std::move(handler));
}

void InAppPurchase::RemoveOnGetTransactionHistory(sdk::Subscription& subscription)
{
    subscription.reset();
}

// A missing purchaser reads as an empty list, so callers need no null check; the two map getters
// below behave the same way.
PurchasableItemList InAppPurchase::PurchasableItems() const
{
    return inAppPurchaser ? inAppPurchaser->PurchasableItems() : PurchasableItemList();
}

PurchasableItemMap InAppPurchase::PurchasableItemsById() const
{
    return inAppPurchaser ? inAppPurchaser->PurchasableItemsById() : PurchasableItemMap();
}

PurchasableItemMap InAppPurchase::PurchasableItemsByProductId() const
{
    return inAppPurchaser ? inAppPurchaser->PurchasableItemsByProductId() : PurchasableItemMap();
}

bool InAppPurchase::IsInitialized() const
{
    return inAppPurchaser && inAppPurchaser->IsInitialized();
}

// Needs a non-null purchaser. Success raises the products event and then the ready event; a failed
// product fetch raises them in the opposite order, and a failed store start raises only the ready
// event. NullSession ends the routine without an event.
sdk::Coroutine InAppPurchase::Initialize()
{
    deprecated("DEPRECATED: InAppPurchase.Initialize");
    const sdk::Task<InitializationResult> task = inAppPurchaser->Initialize();
    co_yield task;
    rethrowFault(task);
    // The reference points into the task, which stays alive as a local of this coroutine.
    const InitializationResult& result = task.Result();
    if (result.IsSuccessful()) {
        // Stored before the events are raised, so a handler that calls InvalidProductIds already
        // sees the new list. Failed runs leave the earlier list in place.
        invalidProductIds = result.FetchProductsResult.InvalidProductIds;
        raiseOnGetProducts(GetProductsEventArgs::CreateSuccess(result.FetchProductsResult.PurchasableItems));
        raiseOnReady(OnReadyEventArgs::CreateSuccess());
        co_return;
    }
    const auto error = result.ErrorInfo();
    // A result can be unsuccessful and still carry no error details; it is reported as Unknown so
    // that listeners are told about the failure.
    if (!error) {
        raiseOnReady(OnReadyEventArgs::CreateFailure(
            InAppPurchaseStatus::Unknown, "An unknown error occurred during initialization", ""));
        co_return;
    }
    switch (error->Error) {
    case InitializationError::FetchProductsFailed: {
        const auto fetchError = result.FetchProductsResult.ErrorInfo();
        // Narrows the cause for the ready event: FetchStoreProductsFailed (-2200) gives
        // GetStoreProductFailure (-3000), while FetchCatalogFailed (-2100), another fetch error or
        // absent details give ProductsNotFound (-2000).
        const bool isStoreFailure = fetchError && fetchError->Error == FetchProductsError::FetchStoreProductsFailed;
        raiseOnReady(OnReadyEventArgs::CreateFailure(
            isStoreFailure ? InAppPurchaseStatus::GetStoreProductFailure : InAppPurchaseStatus::ProductsNotFound,
            "Check Catalog and Store to make sure products are setup properly.", ""));
        // The products event carries the general Failed status here, whatever the finer cause;
        // only the ready event tells the causes apart.
        raiseOnGetProducts(
            GetProductsEventArgs::CreateFailure(InAppPurchaseStatus::Failed, "Fetching products failed"));
        break;
    }
    case InitializationError::StoreInitializationFailed:
        raiseOnReady(OnReadyEventArgs::CreateFailure(
            InAppPurchaseStatus::InitializationError, "Native initialization Error", ""));
        break;
    case InitializationError::NullSession:
        break;
    }
}

// Fetches again without raising the ready event or touching the stored invalid product ids. Needs
// a non-null purchaser.
sdk::Coroutine InAppPurchase::GetProducts()
{
    deprecated("DEPRECATED: InAppPurchase.GetProducts");
    const sdk::Task<FetchProductsResult> task = inAppPurchaser->FetchProducts();
    co_yield task;
    rethrowFault(task);
    const FetchProductsResult& result = task.Result();
    if (result.IsSuccessful()) {
        raiseOnGetProducts(GetProductsEventArgs::CreateSuccess(result.PurchasableItems));
        co_return;
    }
    const auto error = result.ErrorInfo();
    if (!error) {
        raiseOnGetProducts(GetProductsEventArgs::CreateFailure(
            InAppPurchaseStatus::Unknown, "An unknown error occurred while fetching products"));
        co_return;
    }
    // Several causes share one status: a request already in progress and a missing initialization
    // both arrive as Failed, so only the message separates them for a listener.
    switch (error->Error) {
    case FetchProductsError::FetchStoreProductsFailed:
        raiseOnGetProducts(GetProductsEventArgs::CreateFailure(
            InAppPurchaseStatus::GetStoreProductFailure, "Could not get the store products"));
        break;
    case FetchProductsError::FetchCatalogFailed:
        raiseOnGetProducts(
            GetProductsEventArgs::CreateFailure(InAppPurchaseStatus::ProductsNotFound, "Catalog Product is empty"));
        break;
    case FetchProductsError::FetchingProductsAlreadyInProgress:
        raiseOnGetProducts(GetProductsEventArgs::CreateFailure(
            InAppPurchaseStatus::Failed, "Can only service a single GetProducts request at a time"));
        break;
    case FetchProductsError::NotInitialized:
        raiseOnGetProducts(
            GetProductsEventArgs::CreateFailure(InAppPurchaseStatus::Failed, "InAppPurchase is not initialized"));
        break;
    }
}

// The task carries no value, so the facade raises nothing when it ends; only a fault surfaces
// here. Purchase outcomes reach listeners through the purchaser's signals.
sdk::Coroutine InAppPurchase::Purchase(std::shared_ptr<PurchasableItem> item)
{
    deprecated("DEPRECATED: InAppPurchase.Purchase(PurchasableItem)");
    const sdk::Task<> task = inAppPurchaser->Purchase(std::move(item));
    co_yield task;
    rethrowFault(task);
}

sdk::Coroutine InAppPurchase::Purchase(std::shared_ptr<PurchaseRequest> request)
{
    deprecated("DEPRECATED: InAppPurchase.Purchase(PurchaseRequest)");
    const sdk::Task<> task = inAppPurchaser->Purchase(std::move(request));
    co_yield task;
    rethrowFault(task);
}

// The request is taken by value so that it lives in the coroutine's frame and does not depend on
// the caller's object across the yield. Success, an error with details and a failure without
// details give the statuses Success, Failed and Unknown.
sdk::Coroutine InAppPurchase::GetTransactionHistory(TransactionHistoryRequest request)
{
    deprecated("DEPRECATED: InAppPurchase.GetTransactionHistory");
    const sdk::Task<FetchTransactionHistoryResult> task = inAppPurchaser->FetchTransactionHistory(request);
    co_yield task;
    rethrowFault(task);
    const FetchTransactionHistoryResult& result = task.Result();
    if (result.IsSuccessful())
        raiseOnGetTransactionHistory(GetTransactionHistoryEventArgs::CreateSuccess(result.TransactionsHistory));
    else if (result.ErrorInfo())
        raiseOnGetTransactionHistory(GetTransactionHistoryEventArgs::CreateFailure(
            InAppPurchaseStatus::Failed, "Failed to retrieve transaction history"));
    else
        raiseOnGetTransactionHistory(GetTransactionHistoryEventArgs::CreateFailure(
            InAppPurchaseStatus::Unknown, "An unknown error occurred while fetching transaction history"));
}

// Nothing is yielded here; the co_return is what makes the function a coroutine, as the
// interface's return type requires.
sdk::Coroutine InAppPurchase::OnResume()
{
    deprecated("DEPRECATED: InAppPurchase.OnResume");
    inAppPurchaser->OnResume();
    co_return;
}

// Logs its notice and leaves the purchaser alone.
sdk::Coroutine InAppPurchase::OnPause()
{
    deprecated("DEPRECATED: InAppPurchase.OnPause");
    co_return;
}

// Disposes of the purchaser but keeps the pointer, so the null checks elsewhere in the facade
// still pass afterwards.
sdk::Coroutine InAppPurchase::Destroy()
{
    deprecated("DEPRECATED: InAppPurchase.Destroy");
    inAppPurchaser->Dispose();
    co_return;
}

// Finishes without yielding anything to wait on; listeners are added through
// AddOnPurchaseRestored.
sdk::Coroutine InAppPurchase::RestorePurchases()
{
    deprecated("DEPRECATED: InAppPurchase.RestorePurchases");
    inAppPurchaser->RestorePurchases();
    co_return;
}

sdk::Coroutine InAppPurchase::FinishTransaction(std::shared_ptr<Transaction> transaction)
{
    deprecated("DEPRECATED: InAppPurchase.FinishTransaction");
    inAppPurchaser->FinishTransaction(std::move(transaction));
    co_return;
}

void InAppPurchase::raiseOnReady(const OnReadyEventArgs& args)
{
    // Without this catch, a throwing handler would skip the count below and end the initialization
    // routine with the handler's exception.
    try {
        OnReady.raise(args);
    } catch (...) {
        reportHandlerFault("ready_event_exception", "Error occurred at onReady callback. ErrorMessage={0}");
    }
    // Counted whether or not anybody listened.
    const std::string status = platform::enumName(args.Status);
    // Tracking is optional. The status name fills two taxonomy places, and an empty message is
    // sent as no value: a success gives "initialize", "event", "Success", "Success" and nothing
    // after it.
    if (trackService)
        sdk::ServiceUtils::DiscardErrors(trackService->LogCount("inAppPurchase", 1,
            sdk::Taxonomy{"initialize", "event", status, status,
                args.ErrorMessage.empty() ? std::nullopt : std::optional(args.ErrorMessage)},
            {}, {}, {}, {}));
}

// Containing the exception matters most in Initialize, where on success the ready event is raised
// after this one and would otherwise be lost.
void InAppPurchase::raiseOnGetProducts(const GetProductsEventArgs& args)
{
    try {
        OnGetProducts.raise(args);
    } catch (...) {
        reportHandlerFault("exception", "Error occurred at OnGetProducts callback. ErrorMessage={0}");
    }
}

void InAppPurchase::raiseOnGetTransactionHistory(const GetTransactionHistoryEventArgs& args)
{
    try {
        OnGetTransactionHistory.raise(args);
    } catch (...) {
        reportHandlerFault("exception", "Error occurred at OnTransactionHistory callback. ErrorMessage={0}");
    }
}

// Call this only from inside a catch block, because it picks up the exception being handled. The
// code tells remote entries apart: "ready_event_exception" for the ready event, "exception" for
// the other two.
void InAppPurchase::reportHandlerFault(const std::string& code, const std::string& message)
{
    const sdk::ExceptionPtr error = sdk::ExceptionPtr::current();
    // The remote log is optional and receives the bare exception text; the local log is written
    // either way, with that text passed as the argument for the {0} in the message.
    if (logService)
        sdk::ServiceUtils::IgnoreErrors(logService->Log("error",
            {{"code", code}, {"message", error.Message()}, {"exception_type", error.fullTypeName()},
                {"stacktrace", error.StackTrace()}}));
    Log::Error(message, error.Message());
}

} // namespace iap
