/*
 * Takes a real-money purchase from the store's receipt to the end of its dealings with the remote
 * service. CreatePurchase marks the purchase as in progress, stores a pending record and sends it;
 * the reply arrives at a listener, which checks it, updates the account and moves the record to
 * Processed or Failed. FinishPurchase then moves it to Finished, and the service's confirmation to
 * Reconciled. The stored status decides what a repeated create does, so it must be written in step
 * with the work it stands for. The marks in inProgressPurchases are shared with the create
 * listener, which has to release them when the reply is handled.
 */
#include "economy/store/AbstractStoreFront.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Catalog.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/model/TransactionRecord.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/AdditionalCurrencyGranter.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/engine/Time.h"
#include "sdk/json/Decimal.h"

namespace economy {

namespace {

// Asked for at each use instead of being kept, so the code follows whichever storage the factory
// currently gives.
LocalStorage& storage()
{
    return LocalStorageFactory::GetInstance();
}

// Can be null, so callers test it before use; the rest of the purchase flow goes on without a
// listener.
EconomyListener* primaryListener()
{
    return EconomyManager::GetInstance().PrimaryListener();
}

std::string statusName(TransactionStatus status)
{
    return std::string(platform::enumName(status));
}

// A missing price gives no text rather than a zero, so the event can tell an unknown price from a
// free item.
Text amountText(const std::shared_ptr<Price>& price)
{
    return price ? Text(price->Value.ToString()) : std::nullopt;
}

int32_t quantityOf(const RealMoneyPurchase& purchase)
{
    return static_cast<int32_t>(purchase.Quantity);
}

void queue(std::shared_ptr<TrackingEvent> event)
{
    EconomyEventManager::GetInstance().AddEventToQueue(event);
}

/// An event of the purchase with no price fields.
void queueEvent(const RealMoneyPurchase& purchase, EventType type, const Text& error,
    std::optional<PurchaseTrackingEvent::AdjustmentList> adjustments = std::nullopt)
{
    // The five empty values stand where queueRejected passes the transaction identifier, the two
    // amounts, the localized currency code and the receipt. They are positional, so a change to
    // the event's constructor must be made in both helpers.
    queue(std::make_shared<PurchaseTrackingEvent>(purchase.TrackingId, type, nullptr, purchase.ItemCode,
        purchase.ItemSku, purchase.ItemVariantCode, quantityOf(purchase), error, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt, std::move(adjustments)));
}

/// A rejection, with what the purchase knows of its prices and receipt.
void queueRejected(const RealMoneyPurchase& purchase, const Text& error)
{
    // The localized price may be missing; its currency code is then left empty too, instead of
    // being read through a null pointer.
    const auto& localized = purchase.ItemLocalizedPrice;
    queue(std::make_shared<PurchaseTrackingEvent>(purchase.TrackingId, EventType::PurchaseRejected, nullptr,
        purchase.ItemCode, purchase.ItemSku, purchase.ItemVariantCode, quantityOf(purchase), error,
        purchase.TransactionIdentifier, amountText(purchase.ItemPrice), amountText(localized),
        localized ? localized->CurrencyCode : std::nullopt, purchase.ReceiptData, std::nullopt));
}

std::string skuOf(const RealMoneyPurchase& purchase)
{
    return purchase.ItemSku.value_or("");
}

// Marking, releasing and status updates take their key from here, so they agree as long as the
// purchase's identifier doesn't change while it is in progress. After such a change, release would
// miss the mark.
std::string idOf(const RealMoneyPurchase& purchase)
{
    return purchase.TransactionIdentifier.value_or("");
}

// A purchase that didn't come from a queued request has no request id, and there is then nothing
// to delete.
void deleteQueued(const Text& requestId)
{
    if (requestId)
        storage().DeleteItemPurchaseFromQueue(*requestId);
}

void putPrice(JsonMap& data, const char* codeKey, const char* amountKey, const std::shared_ptr<Price>& price)
{
    if (!price)
        return;
    data->set(codeKey, DictionaryUtils::ValueOf(price->CurrencyCode));
    data->set(amountKey, price->Value.toDouble());
}

} // namespace

// Builds the body shared by the create, finish and fail requests. Optional parts are left out when
// absent, not written as nulls. A null purchase gives an empty map, so the result itself is usable
// in either case.
JsonMap AbstractStoreFront::GetTransactionData(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    JsonMap data = newJsonMap();
    if (!purchase) {
        EconomyLog::e(LOG_TAG, "Unable to serialize transaction create request for ");
        return data;
    }
    data->set("processor_sku", DictionaryUtils::ValueOf(purchase->ItemSku));
    data->set("transaction_identifier", DictionaryUtils::ValueOf(purchase->TransactionIdentifier));
    data->set("quantity", purchase->Quantity);
    if (purchase->ItemVariantCode)
        data->set("variant_code", *purchase->ItemVariantCode);
    putPrice(data, "unit_price_currency_code", "unit_price_amount", purchase->ItemPrice);
    putPrice(data, "localized_unit_price_currency_code", "localized_unit_price_amount", purchase->ItemLocalizedPrice);
    // A timestamp that can't be turned into text leaves the key out.
    if (const Text occurredAt = DateUtils::DateToISO8601(purchase->Timestamp))
        data->set("occurred_at", *occurredAt);
    if (purchase->ReceiptData)
        data->set("receipt_data", *purchase->ReceiptData);
    if (purchase->ReceiptSignature)
        data->set("receipt_signature", *purchase->ReceiptSignature);
    if (purchase->ReceiptUser)
        data->set("receipt_user", *purchase->ReceiptUser);
    if (purchase->XData) {
        // The error text is sent twice: inside the extra data and as a list of its own. Extra data
        // with the error_message "declined" also gives errors as ["declined"]; without that key,
        // only x_data is written.
        data->set("x_data", purchase->XData);
        if (const Text error = DictionaryUtils::OptString(purchase->XData, "error_message", std::nullopt))
            data->set("errors", newJsonList({*error}));
    }
    return data;
}

// The flag is passed as the text "true" or "false". Without a request id it is "false" and the
// storage isn't asked. Callers that also delete the queued request get these details first.
AdditionalDetails AbstractStoreFront::GetAdditionalPurchaseDetails(const Text& requestId)
{
    const bool pending = requestId && storage().GetPurchasePendingApproval(*requestId);
    AdditionalDetails details;
    details.set("purchasePendingApproval", pending ? "true" : "false");
    return details;
}

// Has to be reached on every way out of a create, at once or from the reply. A mark left behind
// makes CreatePurchase drop each later attempt for the same identifier.
void AbstractStoreFront::release(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    inProgressPurchases.remove(idOf(*purchase));
}

// Lets one create per transaction identifier run at a time. When the request has been sent, the
// mark outlives this call and is taken away by the listener that gets the reply.
void AbstractStoreFront::CreatePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId)
{
    EconomyLog::d(LOG_TAG, "CreatePurchase");
    if (!purchase) {
        TrackHelper::LogRealMoneyPurchaseTemporaryFail("PurchaseIsNull");
        EconomyLog::d(LOG_TAG, "CreatePurchase exiting because purchase is null.");
        return;
    }
    // Must come before the mark is set, or each purchase would find itself in progress and be
    // dropped.
    if (inProgressPurchases.contains(idOf(*purchase))) {
        TrackHelper::LogRealMoneyPurchaseTemporaryFail("SendInProgress");
        EconomyLog::d(LOG_TAG, "CreatePurchase exiting because request is already in progress.");
        return;
    }
    inProgressPurchases.set(idOf(*purchase), purchase);
    try {
        createMarkedPurchase(purchase, requestId);
    } catch (...) {
        // The catalog is out of reach while the account waits to be synced again. Nothing of the purchase has been
        // stored yet, so it must not stay marked: a later create of it would be dropped as already in progress.
        release(purchase);
        throw;
    }
}

// Expects the purchase to be marked already. Returns either with the mark released, when the
// purchase is settled without a request, or with it kept, when a request is on its way.
void AbstractStoreFront::createMarkedPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase, const Text& requestId)
{
    const std::string id = idOf(*purchase);
    // The catalog's details are filled in before the record and the request are made, because both
    // take the purchase as it stands. Without a SKU or a catalog the purchase goes on with what it
    // has.
    if (purchase->ItemSku) {
        if (const auto catalog = EconomyManager::GetInstance().GetCatalog())
            purchase->PopulatePurchaseFromItem(
                catalog->ItemBySkuAndVariantCode(*purchase->ItemSku, purchase->ItemVariantCode));
    }
    // Comes before GetTransactionData, so that anything it changes on the purchase is part of the
    // request.
    AdditionalCurrencyGranter::ApplySignature(*purchase);

    const auto record = storage().GetTransactionRecord(id);
    // No record means a first attempt. It is stored as pending before anything is sent, so a
    // purchase whose reply never comes can still be found and sent again.
    if (!record) {
        storage().AddRealTransactionRecord(std::make_shared<TransactionRecord>(purchase->TransactionIdentifier,
                                               purchase->Timestamp, TransactionStatus::Pending, purchase, "Purchase",
                                               -1, -1, Snid::None, std::nullopt, false, std::nullopt),
            false);
        TrackHelper::LogRealMoneyPurchaseSend();
        // With this setting on, a first attempt stops after storing its record: the listener is
        // warned and nothing is sent. The next create of the same purchase finds the pending
        // record, skips this block and sends the request.
        if (EconomyConfiguration::GetInstance().GameConfig().DuplicateCreateIap()) {
            TrackHelper::LogRealMoneyPurchaseWarning();
            if (const auto listener = primaryListener())
                listener->OnPurchaseWarning(skuOf(*purchase), GetAdditionalPurchaseDetails(requestId));
            release(purchase);
            return;
        }
    } else {
        switch (record->Status) {
        // An earlier attempt got no final answer, so the same transaction identifier is sent once
        // more after the switch.
        case TransactionStatus::Pending:
            TrackHelper::LogRealMoneyPurchaseRetrySend();
            break;
        // The service has already accepted the purchase and the account was updated then. Only the
        // hand-over is repeated, with the digest saved at that time, and no request is sent.
        case TransactionStatus::Processed:
            EconomyLog::w(LOG_TAG,
                "Transaction (" + id + ") found in processed state (" + statusName(record->Status)
                    + ").  Retry handle.");
            TrackHelper::LogRealMoneyPurchaseRetryHandle();
            // The details are built here, while the queued request is still in place; it is
            // deleted further down.
            if (const auto listener = primaryListener())
                listener->HandlePurchase(
                    purchase, record->EconomyDigest.value_or(""), GetAdditionalPurchaseDetails(requestId));
            EconomyLog::d(
                LOG_TAG, "Purchase tracking id is: " + purchase->TrackingId.value_or("") + " on Processed Purchase");
            queueEvent(*purchase, EventType::PurchaseSucceeded, std::nullopt);
            deleteQueued(requestId);
            ClosePurchase(purchase);
            release(purchase);
            return;
        // Nothing is left to hand over, so HandlePurchase isn't called and the game doesn't get
        // the purchase a second time. The queue entry and the store's purchase are still cleared
        // away, or they could come up again.
        case TransactionStatus::Finished:
        case TransactionStatus::Failed:
        case TransactionStatus::Reconciled:
            TrackHelper::LogRealMoneyPurchaseRetryClose();
            deleteQueued(requestId);
            ClosePurchase(purchase);
            EconomyLog::w(LOG_TAG,
                "Transaction (" + id + ") found in completed state (" + statusName(record->Status) + ").  Skipping.");
            release(purchase);
            return;
        // An unknown status is reported as a rejection, but the queued request, the store's
        // purchase and the record are all left as they are.
        default:
            EconomyLog::w(
                LOG_TAG, "Transaction (" + id + ") found in unrecognized state: " + statusName(record->Status));
            queueRejected(*purchase, "Transaction found in unrecognized state");
            release(purchase);
            return;
        }
    }
    // Reached by new and pending purchases only. The listener gets a plain pointer to this store
    // front, so the store front must outlive the request. The mark is deliberately not released
    // here, since the purchase stays in progress until the reply.
    RemoteServiceFactory::GetInstance().CreateIAPPurchase(GetTransactionData(purchase),
        std::make_shared<AbstractStoreCreateRemoteRequestListener>(purchase, requestId, this, purchase->TrackingId));
}

// Stores a purchase that failed before it could be created, without sending anything. The message
// is kept under error_message, the key by which RecordFailedPurchase later recognises a failure
// that has to be reported.
void AbstractStoreFront::CreateFailedPurchase(const std::string& transactionIdentifier, const Text& itemSku,
    const Text& variantCode, const std::string& errorMessage)
{
    auto purchase = std::make_shared<RealMoneyPurchase>(itemSku, variantCode, std::nullopt, std::nullopt,
        transactionIdentifier, newJsonMap({{"error_message", errorMessage}}));
    storage().AddRealTransactionRecord(
        std::make_shared<TransactionRecord>(transactionIdentifier, platform::Time::utcNow(), TransactionStatus::Failed,
            purchase, "Purchase", -1, -1, Snid::None, std::nullopt, false, std::nullopt),
        false);
}

// To be called once the game has dealt with the purchase, which must not be null. Finished is
// stored before the service is told, since the reply sets Reconciled and a later write of Finished
// would undo that.
void AbstractStoreFront::FinishPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    EconomyLog::d(LOG_TAG, "FinishPurchase");
    storage().UpdateRealTransactionStatus(idOf(*purchase), TransactionStatus::Finished);
    TrackHelper::LogRealMoneyPurchaseFinished();
    if (const auto listener = primaryListener())
        listener->OnPurchaseFinished(purchase);
    ReconcilePurchase(purchase);
}

// Sends the finish request without changing the record; the status moves only when the service
// confirms. It can therefore be repeated for a record that is still finished.
void AbstractStoreFront::ReconcilePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    EconomyLog::d(LOG_TAG, "ReconcilePurchase");
    RemoteServiceFactory::GetInstance().FinishIAPPurchase(
        GetTransactionData(purchase), std::make_shared<AbstractStoreFinishRemoteRequestListener>(purchase));
}

// Settles a failed record in one of two ways. One made by CreateFailedPurchase with the message
// "timeout" is sent to the service with errors ["timeout"] and waits for the reply. One without an
// error_message becomes Reconciled at once, with no request.
void AbstractStoreFront::RecordFailedPurchase(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    if (purchase->XData && purchase->XData->contains("error_message")) {
        EconomyLog::d(LOG_TAG, "RecordFailedPurchase");
        RemoteServiceFactory::GetInstance().FailIAPPurchase(
            GetTransactionData(purchase), std::make_shared<AbstractStoreFailRemoteRequestListener>(purchase));
        return;
    }
    // A receipt that the service itself refused: there is nothing to report.
    storage().UpdateRealTransactionStatus(idOf(*purchase), TransactionStatus::Reconciled);
}

// Shares ownership of the purchase, so it lives until the reply, but holds the store without
// owning it. The tracking id is the one the purchase had when the request was sent.
AbstractStoreFront::AbstractStoreCreateRemoteRequestListener::AbstractStoreCreateRemoteRequestListener(
    std::shared_ptr<RealMoneyPurchase> purchase, Text requestId, AbstractStoreFront* store, Text trackingId)
    : purchase(std::move(purchase))
    , requestId(std::move(requestId))
    , store(store)
    , trackingId(std::move(trackingId))
{
}

// Works in a fixed order: check the transaction, check the player data, store the account, mark
// the record processed, clear the queue and the store, and hand the purchase over last. Nothing is
// stored until both checks have passed.
void AbstractStoreFront::AbstractStoreCreateRemoteRequestListener::OnSuccess(JsonMap data)
{
    LocalStorage& local = storage();
    const auto codes = local.GetCurrencyCodes();
    const auto currencies = local.GetCurrencies();
    EconomyLog::i(LOG_TAG, "Received callback after purchase completed");
    const auto transaction = Parser::ParseTransaction(data, codes);
    EconomyLog::i(LOG_TAG, "Parsed transaction from data");
    const Text id = transaction ? transaction->TransactionIdentifier : std::nullopt;
    const auto currencyAdjustments =
        transaction ? transaction->CurrencyAdjustmentRecords() : TransactionRecord::Adjustments();
    const auto goodAdjustments = transaction ? transaction->GoodAdjustmentRecords() : TransactionRecord::Adjustments();
    const Text signature = Parser::ParseTransactionSignature(data);
    EconomyLog::i(LOG_TAG, "Parsed additional information from transaction");

    const auto listener = primaryListener();
    // The test for a missing id has to stay, because two empty optionals compare equal and a reply
    // without an id would match a purchase without one. It also guarantees that the transaction
    // isn't null where its adjustments are read further down.
    if (!id || id != purchase->TransactionIdentifier
        || !Parser::CheckTransactionSignature(id, currencyAdjustments, goodAdjustments, signature)) {
        EconomyLog::w(LOG_TAG,
            "Detected unmatched transaction id or invalid signature on response.  Response will be ignored as an "
            "error.");
        TrackHelper::LogRealMoneyPurchaseWarning();
        TrackHelper::LogSignatureError("transaction");
        if (listener)
            listener->OnPurchaseWarning(skuOf(*purchase), store->GetAdditionalPurchaseDetails(requestId));
        queueRejected(*purchase, "Unmatched or invalid transaction signature");
        // The record's status and the queued request are left alone, so with the mark gone a later
        // create finds the pending record and sends it again.
        store->release(purchase);
        return;
    }

    const auto playerData = Parser::ParsePlayerData(data, currencies);
    // Checked before any write, so a reply with a valid transaction but bad player data changes
    // neither the account nor the record.
    if (!playerData || !Parser::CheckPlayerDataSignatures(*playerData)) {
        EconomyLog::w(LOG_TAG, "Detected invalid signature for player Data");
        TrackHelper::LogSignatureError("playerData");
        TrackHelper::LogRealMoneyPurchaseWarning();
        if (listener)
            listener->OnPurchaseWarning(skuOf(*purchase), store->GetAdditionalPurchaseDetails(requestId));
        queueRejected(*purchase, "Invalid player signature");
        store->release(purchase);
        return;
    }

    EconomyLog::i(LOG_TAG, "Apply transactions and store player data");
    // The account is stored before the record becomes processed. If the run ends in between, the
    // record is still pending and the purchase is sent again; in the reverse order a retry would
    // skip the account update.
    local.StorePlayerData(EconomyTransactionManager::GetInstance().ApplyTransactionsLocally(playerData), false);

    EconomyLog::i(LOG_TAG, "Updating economy digest and status");
    const JsonMap transactionData = DictionaryUtils::GetDictionary(data, "transaction");
    const Text digest =
        transactionData ? DictionaryUtils::OptString(transactionData, "economy_digest", std::nullopt) : std::nullopt;
    // The digest is saved with the status because a retry of a processed purchase hands over this
    // saved value. A reply without a digest saves an empty text.
    local.UpdateRealTransactionDigestAndStatus(idOf(*purchase), digest.value_or(""), TransactionStatus::Processed);

    EconomyLog::i(LOG_TAG, "Remove item from queue and close purchase");
    EconomyLog::d(LOG_TAG, "Purchase tracking id is: " + trackingId.value_or("") + " on Create Purchase Success");
    // Taken before the queued request is deleted in the next step, as the approval flag is looked
    // up by that request's id.
    const AdditionalDetails details = StoreFrontFactory::GetInstance().GetAdditionalPurchaseDetails(requestId);
    deleteQueued(requestId);
    queueEvent(*purchase, EventType::PurchaseSucceeded, std::nullopt, transaction->AdjustmentRecords);
    store->ClosePurchase(purchase);

    EconomyLog::i(LOG_TAG, "Handle purchase");
    TrackHelper::LogRealMoneyPurchaseHandle();
    // Called once the processed status is stored, so if the run ends during the hand-over, the
    // next create finds that status and repeats it.
    if (listener)
        listener->HandlePurchase(purchase, digest.value_or(""), details);
    // Released last, so a create of the same purchase made from within HandlePurchase is dropped
    // as in progress.
    store->release(purchase);
}

void AbstractStoreFront::AbstractStoreCreateRemoteRequestListener::OnError(
    int32_t errorCode, std::optional<std::string> errorMessage, JsonMap)
{
    const std::string message = errorMessage.value_or("");
    const auto listener = primaryListener();
    // One code means a final refusal; any other is taken as passing and keeps the queued request
    // and the store's purchase.
    if (errorCode != RemoteServiceFactory::GetInstance().GetServerRejectedRequestCode()) {
        // Passing trouble: the record stays pending and the periodic sender sends it again.
        TrackHelper::LogRealMoneyPurchaseWarning();
        if (listener)
            listener->OnPurchaseWarning(skuOf(*purchase), store->GetAdditionalPurchaseDetails(requestId));
        queueEvent(*purchase, EventType::CreatePurchaseFailedTransiently, message);
        // Needed for the resend, which CreatePurchase would otherwise drop as already in progress.
        store->release(purchase);
        return;
    }
    TrackHelper::LogRealMoneyPurchaseReceiptRejected();
    EconomyLog::d(LOG_TAG, "Purchase tracking id is: " + trackingId.value_or("") + " on Purchase Rejected");
    // As on success, the details are read before the queued request goes.
    const AdditionalDetails details = store->GetAdditionalPurchaseDetails(requestId);
    deleteQueued(requestId);
    store->ClosePurchase(purchase);
    // Stored before the listener hears of the error, so code that reacts to the call already finds
    // the purchase failed.
    storage().UpdateRealTransactionStatus(idOf(*purchase), TransactionStatus::Failed);
    if (listener)
        listener->OnPurchaseError(skuOf(*purchase), EconomyErrorCode::ServerRejectedRequest, message, details);
    queueRejected(*purchase, message);
    store->release(purchase);
}

// Needs no store, since finishing a purchase sets no mark that would have to be released.
AbstractStoreFront::AbstractStoreFinishRemoteRequestListener::AbstractStoreFinishRemoteRequestListener(
    std::shared_ptr<RealMoneyPurchase> purchase)
    : purchase(std::move(purchase))
{
}

// The last step of a successful purchase: a later create of it finds a completed record and only
// closes it again.
void AbstractStoreFront::AbstractStoreFinishRemoteRequestListener::OnSuccess(JsonMap)
{
    storage().UpdateRealTransactionStatus(idOf(*purchase), TransactionStatus::Reconciled);
    queueEvent(*purchase, EventType::FinishPurchaseSucceeded, std::nullopt);
}

void AbstractStoreFront::AbstractStoreFinishRemoteRequestListener::OnError(
    int32_t, std::optional<std::string> errorMessage, JsonMap)
{
    // The record stays finished, and the periodic sender reconciles it again.
    queueEvent(*purchase, EventType::FinishPurchaseFailedTransiently, errorMessage.value_or(""));
}

AbstractStoreFront::AbstractStoreFailRemoteRequestListener::AbstractStoreFailRemoteRequestListener(
    std::shared_ptr<RealMoneyPurchase> purchase)
    : purchase(std::move(purchase))
{
}

// Once the service has taken the report, the failure is settled and the record moves from Failed
// to Reconciled.
void AbstractStoreFront::AbstractStoreFailRemoteRequestListener::OnSuccess(JsonMap)
{
    storage().UpdateRealTransactionStatus(idOf(*purchase), TransactionStatus::Reconciled);
}

// The record stays failed and no event is queued, so RecordFailedPurchase can be called for it
// again.
void AbstractStoreFront::AbstractStoreFailRemoteRequestListener::OnError(int32_t, std::optional<std::string>, JsonMap)
{
}

} // namespace economy
