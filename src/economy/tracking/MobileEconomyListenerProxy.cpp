/*
 * Receives the library's listener calls, turns each into a routine and passes it to the host's
 * listener on the next frame. Every public callback follows the same path: it builds its matching
 * routine, and post logs the call and starts it. The routines share one piece of state, the
 * listener pointer, which they read only after the wait. Purchases are the one case with a step
 * after delivery, since the host's answer decides whether EconomyManager is asked to finish the
 * purchase.
 */
#include "economy/tracking/MobileEconomyListenerProxy.h"

#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(MobileEconomyListenerProxy, platform::Component);

// The delivery is moved into startRoutine, so a routine object can be started only once and each
// call has to build a new one.
void MobileEconomyListenerProxy::post(const char* logLine, platform::Routine delivery)
{
    EconomyLog::d(LOG_TAG, logLine);
    startRoutine(std::move(delivery));
}

// The record travels as a shared pointer, which keeps it alive until delivery but does not freeze
// it: a change made to it before the next frame is what the host sees. The code and message, in
// contrast, are copies from the time of the call. A null record is passed on unchanged.
void MobileEconomyListenerProxy::OnTransactionFailed(
    std::shared_ptr<TransactionRecord> record, EconomyErrorCode code, const std::string& message)
{
    post("Proxy Listener::OnTransactionFailed", OnTransactionFailedRoutine(std::move(record), code, message));
}

void MobileEconomyListenerProxy::OnTransactionWarning(std::shared_ptr<TransactionRecord> record)
{
    post("Proxy Listener::OnTransactionWarning", OnTransactionWarningRoutine(std::move(record)));
}

void MobileEconomyListenerProxy::OnTransactionFinished(std::shared_ptr<TransactionRecord> record)
{
    post("Proxy Listener::OnTransactionFinished", OnTransactionFinishedRoutine(std::move(record)));
}

void MobileEconomyListenerProxy::OnRestoreNonConsumablePurchasesInitiated()
{
    post("Proxy Listener::OnRestoreNonConsumablePurchasesInitiated", OnRestoreNonConsumablePurchasesInitiatedRoutine());
}

void MobileEconomyListenerProxy::OnRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message)
{
    post("Proxy Listener::OnRestoreNonConsumablePurchasesError",
        OnRestoreNonConsumablePurchasesErrorRoutine(code, message));
}

// The sku and details arrive as references that may be gone by the next frame. The routine's
// parameters are values, so they are copied into the routine before this call returns. Changing
// them to references would leave the routine reading dead objects after its wait.
void MobileEconomyListenerProxy::OnPurchaseCancel(const std::string& itemSku, const AdditionalDetails& details)
{
    post("Proxy Listener::OnPurchaseCancel", OnPurchaseCancelRoutine(itemSku, details));
}

void MobileEconomyListenerProxy::OnPurchaseWarning(const std::string& itemSku, const AdditionalDetails& details)
{
    post("Proxy Listener::OnPurchaseWarning", OnPurchaseWarningRoutine(itemSku, details));
}

void MobileEconomyListenerProxy::OnPurchaseSuccessPendingGrant(
    const std::string& itemSku, const AdditionalDetails& details)
{
    post("Proxy Listener::OnPurchaseSuccessPendingGrant", OnPurchaseSuccessPendingGrantRoutine(itemSku, details));
}

void MobileEconomyListenerProxy::OnPurchaseError(
    const std::string& itemSku, EconomyErrorCode code, const std::string& message, const AdditionalDetails& details)
{
    post("Proxy Listener::OnPurchaseError", OnPurchaseErrorRoutine(itemSku, code, message, details));
}

// The purchase is kept alive by the shared pointer, while the digest and details are copied for
// the wait.
bool MobileEconomyListenerProxy::HandlePurchase(
    std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest, const AdditionalDetails& details)
{
    post("Proxy Listener::HandlePurchase", HandlePurchaseRoutine(std::move(purchase), digest, details));
    // The host has not been asked yet, so no real answer exists at this point. A caller must not
    // read false as a refusal: the host may still accept on the next frame, and
    // HandlePurchaseRoutine then acts on it.
    return false;
}

void MobileEconomyListenerProxy::OnPurchaseFinished(std::shared_ptr<RealMoneyPurchase> purchase)
{
    post("Proxy Listener::OnPurchaseFinished", OnPurchaseFinishedRoutine(std::move(purchase)));
}

void MobileEconomyListenerProxy::OnSyncFailed(EconomyErrorCode code, const std::string& message)
{
    post("Proxy Listener::OnSyncFailed", OnSyncFailedRoutine(code, message));
}

void MobileEconomyListenerProxy::OnSync(bool fullSync)
{
    post("Proxy Listener::OnSync", OnSyncRoutine(fullSync));
}

void MobileEconomyListenerProxy::OnPurchasePendingApproval(const std::string& itemSku)
{
    post("Proxy Listener::OnPurchasePendingApproval", OnPurchasePendingApprovalRoutine(itemSku));
}

// Each delivery waits for the next frame and then calls whatever listener is set at that moment; with none, the call
// is dropped.

platform::Routine MobileEconomyListenerProxy::OnTransactionFailedRoutine(
    std::shared_ptr<TransactionRecord> record, EconomyErrorCode code, std::string message)
{
    // The test for a listener has to follow the wait. Testing before it would miss a listener set
    // in the meantime, and could call through a pointer that was cleared during the wait. The
    // other routines keep the same order.
    co_yield platform::nextFrame;
    if (listener)
        listener->OnTransactionFailed(record, code, message);
}

platform::Routine MobileEconomyListenerProxy::OnTransactionWarningRoutine(std::shared_ptr<TransactionRecord> record)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnTransactionWarning(record);
}

platform::Routine MobileEconomyListenerProxy::OnTransactionFinishedRoutine(std::shared_ptr<TransactionRecord> record)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnTransactionFinished(record);
}

platform::Routine MobileEconomyListenerProxy::OnRestoreNonConsumablePurchasesErrorRoutine(
    EconomyErrorCode code, std::string message)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnRestoreNonConsumablePurchasesError(code, message);
}

// Takes no parameters, so nothing but the component itself has to outlast the wait.
platform::Routine MobileEconomyListenerProxy::OnRestoreNonConsumablePurchasesInitiatedRoutine()
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnRestoreNonConsumablePurchasesInitiated();
}

platform::Routine MobileEconomyListenerProxy::OnPurchaseErrorRoutine(
    std::string itemSku, EconomyErrorCode code, std::string message, AdditionalDetails details)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchaseError(itemSku, code, message, details);
}

platform::Routine MobileEconomyListenerProxy::OnPurchaseSuccessPendingGrantRoutine(
    std::string itemSku, AdditionalDetails details)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchaseSuccessPendingGrant(itemSku, details);
}

platform::Routine MobileEconomyListenerProxy::OnPurchaseCancelRoutine(std::string itemSku, AdditionalDetails details)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchaseCancel(itemSku, details);
}

platform::Routine MobileEconomyListenerProxy::OnPurchaseWarningRoutine(std::string itemSku, AdditionalDetails details)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchaseWarning(itemSku, details);
}

// The only delivery that uses the host's return value. The purchase goes on to FinishPurchase when
// three things hold: the host returned true, the pointer is not null, and the purchase is not
// already marked finished.
platform::Routine MobileEconomyListenerProxy::HandlePurchaseRoutine(
    std::shared_ptr<RealMoneyPurchase> purchase, std::string digest, AdditionalDetails details)
{
    co_yield platform::nextFrame;
    // With no listener nobody could accept the purchase, so it is neither offered nor finished
    // here and keeps the state it had.
    if (!listener)
        co_return;
    // The host runs inside this call and holds the same purchase object, so PurchaseFinished must
    // be read after it returns. For example, a host that finishes the purchase and returns true
    // leaves the flag set, and the step below is skipped; one that only returns true leaves it to
    // this routine.
    const bool accepted = listener->HandlePurchase(purchase, digest, details);
    // A host that finished the purchase itself while handling it must not have it finished a second time: that
    // would send a second finish request and report the purchase finished twice. A purchase the device keeps a
    // record of is guarded by its record as well; this one may have come from the service's history alone.
    if (accepted && purchase && !purchase->PurchaseFinished)
        EconomyManager::GetInstance().FinishPurchase(purchase);
}

// Reports only; unlike HandlePurchaseRoutine it takes no answer and triggers no further step.
platform::Routine MobileEconomyListenerProxy::OnPurchaseFinishedRoutine(std::shared_ptr<RealMoneyPurchase> purchase)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchaseFinished(purchase);
}

platform::Routine MobileEconomyListenerProxy::OnSyncFailedRoutine(EconomyErrorCode code, std::string message)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnSyncFailed(code, message);
}

platform::Routine MobileEconomyListenerProxy::OnSyncRoutine(bool fullSync)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnSync(fullSync);
}

platform::Routine MobileEconomyListenerProxy::OnPurchasePendingApprovalRoutine(std::string itemSku)
{
    co_yield platform::nextFrame;
    if (listener)
        listener->OnPurchasePendingApproval(itemSku);
}

} // namespace economy
