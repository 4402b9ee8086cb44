/*
 * Runs a purchase from the request to the library's answer. startPurchase packs its arguments into
 * a request, and a coroutine lets the shared PurchaseState check it, put up the waiting notice and
 * write the reference before it asks the library to buy. A second routine then counts the time.
 * Failure and cancellation events end the purchase, while completion and warning events leave it
 * running and speed up the server's updates. The credits come through creditPurchase, when the
 * server announces the purchase.
 */
#include "store/NewEconomyManager.h"

#include "app/Glb.h"
#include "dialogs/Dialog.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/coroutines/Coroutines.h"
#include "sdk/iap/IInAppPurchase.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/PurchaseRequest.h"
#include "sdk/iap/Transaction.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/Packages.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "server/actions/PrePaymentAction.h"

namespace casino {

namespace {

void beginOnSdk(const sdk::Coroutine& routine)
{
    if (sdk::Packages::Coroutines)
        sdk::Packages::Coroutines->Begin(routine);
}

// The event handlers may get no transaction, or one without an item. Empty text then lets them log
// and count all the same.
std::string nameOf(const std::shared_ptr<iap::Transaction>& transaction)
{
    return transaction && transaction->PurchasableItem ? transaction->PurchasableItem->Name : "";
}

std::string descriptionOf(const std::shared_ptr<iap::Transaction>& transaction)
{
    return transaction && transaction->PurchasableItem ? transaction->PurchasableItem->Description : "";
}

} // namespace

void NewEconomyManager::startPurchase(std::shared_ptr<iap::PurchasableItem> item, const std::string& transactionName,
    int bonusPercent, const std::string& gameToUnlock, int reBuy, bool isMultiplierPurchase,
    int buyCreditsPagePackageIndex, const std::string& packageClass, int bonusSalePercent, const std::string& buffKey)
{
    // The values are matched to the fields of PurchaseState::Request by position. Several
    // neighbours are plain integers, so a changed order would compile and silently mix them up.
    startPurchaseRequest(std::move(item),
        {transactionName, bonusPercent, gameToUnlock, reBuy, isMultiplierPurchase, buyCreditsPagePackageIndex,
            packageClass, bonusSalePercent, buffKey});
}

void NewEconomyManager::startPurchaseRequest(std::shared_ptr<iap::PurchasableItem> item, PurchaseState::Request request)
{
    beginOnSdk(startPurchaseCoroutine(std::move(item), std::move(request)));
}

sdk::Coroutine NewEconomyManager::startPurchaseCoroutine(
    std::shared_ptr<iap::PurchasableItem> item, PurchaseState::Request request)
{
    // Holds the item by shared pointer, so it is still there when the player answers the pending
    // warning much later. The restart runs a new coroutine and passes through the guards again.
    const PurchaseState::Restart restart{[item](PurchaseState::Request again) { startPurchaseRequest(item, again); }};
    // Must come before the item is used, as this is where a null item is turned away. mayStart has
    // already told the player why where that is needed.
    if (!purchase.mayStart(item != nullptr, _purchasesEnabled, request, restart))
        co_return;
    // Marks the purchase as running before the first wait below, so a second tap during that wait
    // is refused by mayStart.
    const std::string ref =
        purchase.begin(std::to_string(item->GameSkuId), item->PriceAmount.toDouble(), item->Name, request);
    co_yield platform::WaitSeconds{1};

    // Waits until no dialog is in the middle of opening, the waiting notice among them, before the
    // store is called. The instance is asked for anew each frame, since it may be gone by then.
    while (Dialog::instance() && Dialog::instance()->isOpening)
        co_yield platform::nextFrame;
    // The server gets the same reference that goes into the purchase's metadata below, so the two
    // can be matched. HandleOnPurchaseCancelled reads it back from the transaction under the key
    // "ref".
    PrePaymentAction::prePayment(getItemShortCode(*item, std::to_string(item->GameSkuId)), ref);
    sdk::JsonObject metadata;
    metadata.set("ref", ref);
    if (const auto library = InAppPurchase())
        beginOnSdk(library->Purchase(iap::PurchaseRequest::CreateRequest(item->ProductId, metadata)));
    Server::makeErrorBaseStrings();
    if (Glb::serverLogPayments)
        Server::sendLogInfo("PURCHASE",
            formatText("[purchase_event=PURCHASE_START] [package={0}] [ref_data={1}]", item->GameSkuId, ref));
    // The clock starts here, so the waits above do not count towards the time-out. If no library
    // took the purchase, this routine is what ends it.
    beginOnSdk(purchaseInProgressRoutine());
}

// waitOneFrame moves the clock on at each call, so it must be called once per frame and by one
// routine at a time. The loop stops when an event handler has ended the purchase or when the time
// is up.
sdk::Coroutine NewEconomyManager::purchaseInProgressRoutine()
{
    while (purchase.waitOneFrame(Time::delta()))
        co_yield platform::nextFrame;
}

// Finishes the transaction with the store but leaves the purchase marked as running and the notice
// open, because nothing has been credited yet. The two fast-update names are events that
// HandleOnReady registered for creditPurchase.
void NewEconomyManager::HandleOnPurchaseCompleted(const iap::TransactionEventArgs& e)
{
    const auto& transaction = e.Transaction;
    // The receipt holds the store's purchase token, which has no place in logs: the transaction id names it.
    const std::string transactionId = transaction ? transaction->TransactionId : "";
    Crittercism::LeaveBreadcrumb("EconomyManager::HandlePurchase - Purchase is: " + transactionId);
    ServerAction::setFastUpdateMode("item_purchased");
    ServerAction::setFastUpdateMode("popcorn_purchased");
    if (const auto library = InAppPurchase(); library && transaction)
        beginOnSdk(library->FinishTransaction(transaction));
    PurchaseState::count("handle_purchase", transactionId);
}

void NewEconomyManager::HandleOnPurchaseFailed(const iap::TransactionEventArgs& e)
{
    const auto& transaction = e.Transaction;
    const std::string transactionId = transaction ? transaction->TransactionId : "";
    const std::string error = transaction ? transaction->ErrorMessage : "";
    const std::string message = formatText(
        "EconomyManager::OnPurchaseError - Error: Name={0} Desc={1} id={2} error={3} rec={4}", nameOf(transaction),
        descriptionOf(transaction), transactionId, error, transaction ? transaction->RecoveryMessage : "");
    CustomLog::Log::log(message, Color::green());
    logError(message);
    purchase.endWithFailure();
    PurchaseState::count("error_purchase", nameOf(transaction), transactionId, error);
}

void NewEconomyManager::HandleOnPurchaseCancelled(const iap::TransactionEventArgs& e)
{
    const auto& transaction = e.Transaction;
    // Without metadata or an item there is nothing to name the package by, so such a cancellation
    // gets just the short log at the end.
    const bool isNamed = transaction && !transaction->Metadata.empty() && transaction->PurchasableItem;
    if (isNamed) {
        CustomLog::Log::log(formatText("NewEconomyManager::OnPurchaseCancel - Package: Name={0} Desc={1} id={2}",
                                nameOf(transaction), descriptionOf(transaction), transaction->TransactionId),
            Color::green());
        PurchaseState::count("cancel_purchase", nameOf(transaction));
        if (Glb::serverLogPayments) {
            const sdk::JsonValue* ref = transaction->Metadata.find("ref");
            // The reference may be missing or not be text; the log then shows it as empty.
            const std::string* refText = ref ? ref->as<std::string>() : nullptr;
            Server::sendLogError(formatText("[purchase_event=PURCHASE_CANCELED] [package={0}] [ref_data={1}]",
                nameOf(transaction), refText ? *refText : ""));
        }
    }
    // Stands outside the check above, so the notice also closes for a cancellation that names no
    // package.
    purchase.endWithCancel();
    if (!isNamed && Glb::serverLogPayments)
        Server::sendLogError("[purchase_event=PURCHASE_CANCELED] Package is null");
}

// A delay is not an end: the clock runs on and may still time the purchase out.
void NewEconomyManager::HandleOnPurchaseWarning(const iap::TransactionEventArgs& e)
{
    logWarning(formatText("Purchase Delay Name={0} Desc={1}", nameOf(e.Transaction), descriptionOf(e.Transaction)));
    ServerAction::setFastUpdateMode("item_purchased");
    ServerAction::setFastUpdateMode("popcorn_purchased");
    PurchaseState::count("warning_purchase", nameOf(e.Transaction));
}

void NewEconomyManager::creditPurchase(Shared<JSON> data)
{
    purchase.credit(
        data, "NewEconomyManager -- creditPurchase -- found a total mismatch after adding credits to the user.");
}

} // namespace casino
