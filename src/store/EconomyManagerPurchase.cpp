/*
 * Runs a purchase through the economy library and takes in what the library reports back.
 * startPurchase packs its arguments into a request and starts a coroutine, which asks the shared
 * PurchaseState for leave, books the purchase there, sends the pre-payment notice and then hands
 * the item to the library. The answers arrive at the nested listener, which passes them to the
 * singleton manager. Cancel and error end the running purchase in PurchaseState, HandlePurchase
 * finishes it with the library, and the other reports are only logged or counted, the warning also
 * switching on fast updates.
 */
#include "store/EconomyManager.h"

#include "app/Glb.h"
#include "core/data/Data.h"
#include "dialogs/Dialog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "economy/model/TransactionRecord.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "server/actions/PrePaymentAction.h"

namespace casino {

namespace {

// The key must stay the same as the one startPurchaseCoroutine puts in the map for Purchase, or
// the pending and cancel log lines can no longer be matched with the start line.
std::string refOf(const economy::AdditionalDetails& details)
{
    return details.valueOr("ref");
}

} // namespace

// Looks up the manager anew on each call, so it holds no pointer to it and has no state of its
// own. Some arguments stop here, such as the record of a failed transaction, because the manager's
// methods do not take them.
class EconomyManager::EconomyListener : public economy::EconomyListener {
public:
    void OnTransactionFailed(std::shared_ptr<economy::TransactionRecord> record, economy::EconomyErrorCode code,
        const std::string& message) override
    {
        Instance()->OnTransactionFailed(code, message);
    }
    void OnTransactionWarning(std::shared_ptr<economy::TransactionRecord> record) override
    {
        Instance()->OnTransactionWarning();
    }
    void OnTransactionFinished(std::shared_ptr<economy::TransactionRecord> record) override
    {
        Instance()->OnTransactionFinished(record);
    }
    void OnRestoreNonConsumablePurchasesInitiated() override { Instance()->OnRestoreNonConsumablePurchasesInitiated(); }
    void OnRestoreNonConsumablePurchasesError(economy::EconomyErrorCode code, const std::string& message) override
    {
        Instance()->OnRestoreNonConsumablePurchasesError(code, message);
    }
    void OnPurchaseCancel(const std::string& itemSku, const economy::AdditionalDetails& details) override
    {
        Instance()->OnPurchaseCancel(itemSku, details);
    }
    void OnPurchaseWarning(const std::string& itemSku, const economy::AdditionalDetails& details) override
    {
        Instance()->OnPurchaseWarning(itemSku, details);
    }
    void OnPurchaseSuccessPendingGrant(const std::string& itemSku, const economy::AdditionalDetails& details) override
    {
        Instance()->OnPurchaseSuccessPendingGrant(itemSku, details);
    }
    void OnPurchaseError(const std::string& itemSku, economy::EconomyErrorCode code, const std::string& message,
        const economy::AdditionalDetails& details) override
    {
        Instance()->OnPurchaseError(itemSku, code, message, details);
    }
    // The one callback with a result: the manager's answer goes straight back to the library.
    bool HandlePurchase(std::shared_ptr<economy::RealMoneyPurchase> purchase, const std::string& digest,
        const economy::AdditionalDetails& details) override
    {
        return Instance()->HandlePurchase(purchase, digest, details);
    }
    void OnPurchaseFinished(std::shared_ptr<economy::RealMoneyPurchase> purchase) override
    {
        Instance()->OnPurchaseFinished();
    }
    void OnSyncFailed(economy::EconomyErrorCode code, const std::string& message) override
    {
        Instance()->OnSyncFailed(code, message);
    }
    void OnSync(bool fullSync) override { Instance()->OnSync(fullSync); }
    void OnPurchasePendingApproval(const std::string& itemSku) override
    {
        Instance()->OnPurchasePendingApproval(itemSku);
    }
};

// Inside this class the bare name means the nested listener, not the library's base class. Callers
// get it as the base type, so they need no definition of the nested one.
std::shared_ptr<economy::EconomyListener> EconomyManager::makeEconomyListener()
{
    return std::make_shared<EconomyListener>();
}

// The values fill the request by position, so their order must follow that of its fields. Several
// are plain ints, and swapping bonusPercent with reBuy, for example, would still compile.
void EconomyManager::startPurchase(std::shared_ptr<economy::Item> item, const std::string& transactionName,
    int bonusPercent, const std::string& gameToUnlock, int reBuy, bool isMultiplierPurchase,
    int buyCreditsPagePackageIndex, const std::string& packageClass, int bonusSalePercent, const std::string& buffKey)
{
    RoutineRunner::instance()->StartCoroutine(Instance()->startPurchaseCoroutine(std::move(item),
        {transactionName, bonusPercent, gameToUnlock, reBuy, isMultiplierPurchase, buyCreditsPagePackageIndex,
            packageClass, bonusSalePercent, buffKey}));
}

// Both parameters are taken by value because the coroutine goes on after startPurchase has
// returned, and it still reads the item after its waits.
Routine EconomyManager::startPurchaseCoroutine(std::shared_ptr<economy::Item> item, PurchaseState::Request request)
{
    // The lambda holds its own shared pointer, so the item lives for as long as PurchaseState
    // keeps the restart.
    const PurchaseState::Restart restart{
        [item](PurchaseState::Request again) { startPurchase(item, again.transactionName); }};
    // The code below uses item without a check, so it relies on mayStart refusing when its first
    // argument is false. A refusal restarts the library only if the item is missing or purchases
    // are off; after any other refusal the library is left alone.
    if (!purchase.mayStart(item != nullptr, _purchasesEnabled, request, restart)) {
        if (!item || !_purchasesEnabled)
            restartTruvo();
        co_return;
    }
    // An item without a price is booked at 0 instead of stopping the purchase.
    const double price = item->Price ? item->Price->Value.toDouble() : 0;
    // The reference has to exist before the calls below, since the pre-payment notice, the library
    // and the server log all get this same value.
    const std::string ref = purchase.begin(item->Sku, price, item->Sku, request);
    co_yield RuxoWaitForSeconds(1);

    // The dialog is fetched again each frame, so the wait also ends if it goes away while opening.
    while (Dialog::instance() && Dialog::instance()->isOpening)
        co_yield nextFrame;
    // Goes out before Purchase, so the notice with this reference is issued before the library
    // starts its part. The Sku stands in as the default short code.
    PrePaymentAction::prePayment(getItemShortCode(*item, item->Sku), ref);
    qManager().Purchase(item, economy::newJsonMap({{"ref", ref}}));
    Server::makeErrorBaseStrings();
    if (Glb::serverLogPayments)
        Server::sendLogInfo(
            "PURCHASE", formatText("[purchase_event=PURCHASE_START] [package={0}] [ref_data={1}]", item->Sku, ref));
    // Started after Purchase, so the time counted there leaves out the one-second pause and the
    // wait for the dialog.
    RoutineRunner::instance()->StartCoroutine(purchaseInProgressRoutine());
}

// Hands each frame's time to PurchaseState and stops as soon as waitOneFrame returns false. The
// limit is kept there, not here.
Routine EconomyManager::purchaseInProgressRoutine()
{
    while (purchase.waitOneFrame(Time::delta()))
        co_yield nextFrame;
}

// The text passed along names this manager, so a mismatch in the log can be traced to this path.
void EconomyManager::creditPurchase(Shared<JSON> data)
{
    purchase.credit(
        data, "EconomyManager -- creditPurchase -- found a total mismatch after adding credits to the user.");
}

// Leaves a trace only: the running purchase is neither ended nor counted at this stage.
void EconomyManager::OnPurchaseSuccessPendingGrant(
    const std::string& itemSku, const economy::AdditionalDetails& details)
{
    Crittercism::LeaveBreadcrumb("EconomyManager::OnPurchaseSuccessPendingGrant - Grant is: " + itemSku);
    if (Glb::serverLogPayments)
        Server::sendLogInfo("PURCHASE",
            formatText("[purchase_event=PURCHASE_PENDING] [package={0}] [ref_data={1}]", itemSku, refOf(details)));
}

// The parameter has a longer name than in the header because "purchase" would hide the static
// member. The result is true whatever the digest or details hold, and the running PurchaseState is
// not touched here.
bool EconomyManager::HandlePurchase(const std::shared_ptr<economy::RealMoneyPurchase>& realMoneyPurchase,
    const std::string& digest, const economy::AdditionalDetails& details)
{
    Crittercism::LeaveBreadcrumb("EconomyManager::HandlePurchase - Purchase is: " + digest);
    ServerAction::setFastUpdateMode("item_purchased");
    ServerAction::setFastUpdateMode("popcorn_purchased");
    qManager().FinishPurchase(realMoneyPurchase);
    PurchaseState::count("handle_purchase", digest);
    return true;
}

void EconomyManager::OnPurchaseFinished()
{
    Crittercism::LeaveBreadcrumb("EconomyManager::OnPurchaseFinished - Purchase completed.");
}

// Switches on the same two fast-update modes as HandlePurchase, but does not call FinishPurchase
// and leaves the running purchase open.
void EconomyManager::OnPurchaseWarning(const std::string& itemSku, const economy::AdditionalDetails& details)
{
    ServerAction::setFastUpdateMode("item_purchased");
    ServerAction::setFastUpdateMode("popcorn_purchased");
    PurchaseState::count("warning_purchase", itemSku);
    logWarning("EconomyManager::OnPurchaseWarning - Item: " + itemSku);
}

void EconomyManager::OnPurchaseCancel(const std::string& itemSku, const economy::AdditionalDetails& details)
{
    const std::string message = "EconomyManager::OnPurchaseCancel - Package: " + itemSku;
    CustomLog::Log::log(message, Color::green());
    logWarning(message);
    purchase.endWithCancel();
    PurchaseState::count("cancel_purchase", itemSku);
    // The reference is read from the library's details and not from the purchase state, so it does
    // not depend on what endWithCancel left behind.
    if (Glb::serverLogPayments)
        Server::sendLogInfo("PURCHASE",
            formatText("[purchase_event=PURCHASE_CANCELED] [package={0}] [ref_data={1}]", itemSku, refOf(details)));
}

void EconomyManager::OnPurchaseError(const std::string& itemSku, economy::EconomyErrorCode code,
    const std::string& message, const economy::AdditionalDetails& details)
{
    std::string detailText;
    // Puts the value before the key: a pair with key "ref" and value "A1" adds ", A1/ref". With no
    // details the text stays empty.
    for (const auto& [key, value] : details)
        detailText += ", " + value + "/" + key;
    // Kept in a variable so that the log line and the statistic name the error alike.
    const std::string errorText = getEconomyErrorString(code);
    const std::string line =
        formatText("EconomyManager::OnPurchaseError - Error: {0} {1} {2} {3}", itemSku, errorText, message, detailText);
    CustomLog::Log::log(line, Color::green());
    logError(line);
    purchase.endWithFailure();
    PurchaseState::count("error_purchase", itemSku, errorText, message);
}

void EconomyManager::OnPurchasePendingApproval(const std::string& itemSku)
{
    Crittercism::LeaveBreadcrumb("EconomyManager::OnPurchasePendingApproval - Item: " + itemSku);
}

// The record may be null, which is logged as such; otherwise only its ReceiverSnid is read.
void EconomyManager::OnTransactionFinished(const std::shared_ptr<economy::TransactionRecord>& record)
{
    Crittercism::LeaveBreadcrumb(record
            ? "EconomyManager::OnTransactionFinished - Snid: " + enumName(record->ReceiverSnid)
            : "EconomyManager::OnTransactionFinished - Snid: null");
}

void EconomyManager::OnTransactionWarning()
{
    logWarning("EconomyManager::OnTransactionWarning.");
}

// Does not end the running purchase. Among these callbacks, only OnPurchaseCancel and
// OnPurchaseError do that.
void EconomyManager::OnTransactionFailed(economy::EconomyErrorCode code, const std::string& message)
{
    logError(formatText(
        "EconomyManager::OnTransactionFailed - Error code: {0}. Reason: {1}", getEconomyErrorString(code), message));
}

// Silent unless economy debugging is on, unlike the error callback below, which logs each time.
void EconomyManager::OnRestoreNonConsumablePurchasesInitiated()
{
    if (Data::debugEconomy())
        logInfo("EconomyManager::OnRestoreNonConsumablePurchasesInitiated - Callback hit.");
}

void EconomyManager::OnRestoreNonConsumablePurchasesError(economy::EconomyErrorCode code, const std::string& message)
{
    logError(formatText("EconomyManager::OnRestoreNonConsumablePurchasesError - Error is: {0}. Reason: {1}",
        getEconomyErrorString(code), message));
}

void EconomyManager::OnSync(bool fullSync)
{
    Crittercism::LeaveBreadcrumb(formatText("EconomyManager::OnSync - fullsync: {0}", fullSync));
}

// Logs only; no new sync or restart is started from here.
void EconomyManager::OnSyncFailed(economy::EconomyErrorCode code, const std::string& message)
{
    logError(
        formatText("EconomyManager::OnSyncFailed - Error: {0}. Reason: {1}", getEconomyErrorString(code), message));
}

void EconomyManager::OnUpdateCatalogSuccess()
{
    Crittercism::LeaveBreadcrumb("EconomyManager::OnUpdateCatalogSuccess");
}

void EconomyManager::OnUpdateCatalogError(economy::EconomyErrorCode code, const std::string& message)
{
    logError(formatText(
        "EconomyManager::OnUpdateCatalogError - Error: {0}. Reason: {1}", getEconomyErrorString(code), message));
}

} // namespace casino
