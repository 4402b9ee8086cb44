/*
 * Turns a plug-in's JSON report into stored state, tracking events and calls to the game. A
 * payment starts with the initiation report, which is queued under its request id; the later
 * outcome reports carry that id, and the handlers use it to fetch the tracking id, variant code
 * and properties from the storage. A success is built into a `RealMoneyPurchase` and passed to the
 * store front, while cancellations and errors end the queue entry and go to the game's listener.
 * Price reports take a separate path into the catalog through the storage.
 */
#include "economy/store/StoreFrontListener.h"

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/core/JsonText.h"
#include "economy/model/Catalog.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TrackingEvent.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "economy/store/StoreFront.h"
#include "economy/store/StoreFrontConstants.h"
#include "economy/tracking/TrackHelper.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "sdk/json/Decimal.h"
#include "sdk/net/Masking.h"

namespace economy {

namespace {

using C = StoreFrontConstants;

LocalStorage& storage()
{
    return LocalStorageFactory::GetInstance();
}

// May be null when the game has set no listener, so the handlers test the result before calling
// it.
EconomyListener* listener()
{
    return EconomyManager::GetInstance().PrimaryListener();
}

Text read(const JsonMap& data, const char* key)
{
    return DictionaryUtils::GetString(data, key);
}

// For fields that a report may leave out: the fallback is `nullopt`, which callers turn into "" or
// take as a reason to skip the value.
Text readOptionally(const JsonMap& data, const char* key)
{
    return DictionaryUtils::OptString(data, key, std::nullopt);
}

/// The report as the log may show it: what would let a reader claim the purchase is hidden.
std::string loggable(const std::string& jsonData)
{
    // Matched as exact keys at the top level of the report only. A new field that proves a
    // purchase has to be added here, or it is logged with nothing but the general masking.
    static constexpr const char* secrets[] = {
        C::SIGNED_DATA, C::SIGNATURE, C::PURCHASE_TOKEN, C::RECEIPT_DATA, C::NOTIFICATION_ID};
    // Parsed afresh from the text, so overwriting values below does not touch the map that the
    // handler works with.
    JsonMap data = JsonText::ReadMap(jsonData);
    // A text that does not read as an object has no keys to overwrite, so only the general masking
    // can be applied to it.
    if (!data)
        return sdk::maskCredentials(jsonData);
    // The test keeps `set` from adding keys that the report never had, which would make the log
    // misleading.
    for (const char* key : secrets)
        if (data->contains(key))
            data->set(key, "***");
    return sdk::maskCredentials(JsonText::Write(data));
}

// Logs a line such as `OnPurchaseError:: {...}`. Handlers should log reports through here and not
// directly, since this is where the hiding is applied.
void debugLine(const char* message, const std::string& jsonData)
{
    EconomyLog::d(StoreFrontListener::LOG_TAG, std::string(message) + ":: " + loggable(jsonData));
}

/// An event of a payment phase, without item code, variant or prices.
void queuePaymentEvent(const Text& purchaseId, EventType type, const Text& itemSku, const Text& error = std::nullopt)
{
    // The arguments are positional and several neighbours are empty optionals, so a shifted
    // argument may still compile. The SKU and the error text are the only purchase details that
    // get through; the error is filled in by `OnPurchaseError` alone.
    EconomyEventManager::GetInstance().AddEventToQueue(
        std::make_shared<PurchaseTrackingEvent>(purchaseId, type, nullptr, std::nullopt, itemSku, std::nullopt, -1,
            error, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

// A missing price becomes an absent field rather than "0", so that an unknown price cannot be
// mistaken for a free item.
Text amountText(const std::shared_ptr<Price>& price)
{
    return price ? Text(price->Value.ToString()) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(StoreFrontListener, platform::Component);

// Binds message names to handlers, so a handler left out here is not found by name. The
// pending-approval name is written out because the similar constant, `PURCHASE_PENDING_APPROVAL`,
// is a JSON key that starts with a small letter.
void StoreFrontListener::describe(platform::Description<StoreFrontListener>& type)
{
    type.method(C::ON_PURCHASE_INITIATED, &StoreFrontListener::OnPurchaseInitiated)
        .method(C::ON_PURCHASE_CANCELLED, &StoreFrontListener::OnPurchaseCancelled)
        .method("OnPurchasePendingApproval", &StoreFrontListener::OnPurchasePendingApproval)
        .method(C::ON_PURCHASE_ERROR, &StoreFrontListener::OnPurchaseError)
        .method(C::ON_PURCHASE_SUCCESS, &StoreFrontListener::OnPurchaseSuccess)
        .method(C::ON_PURCHASE_RESTORE_INITIATED, &StoreFrontListener::OnPurchaseRestoreInitiated)
        .method(C::ON_PURCHASE_RESTORE_COMPLETED, &StoreFrontListener::OnPurchaseRestoreCompleted)
        .method(C::ON_PURCHASE_RESTORE_ERROR, &StoreFrontListener::OnPurchaseRestoreError)
        .method(C::ON_ITEM_INFO_FETCH_COMPLETED, &StoreFrontListener::OnItemInfoFetchCompleted);
}

JsonMap StoreFrontListener::ToDictionary(const Text& jsonData)
{
    return jsonData ? JsonText::ReadMap(*jsonData) : nullptr;
}

EconomyErrorCode StoreFrontListener::GetErrorCode(const Text& s)
{
    if (!s)
        return EconomyErrorCode::UnknownError;
    // The text and the enum name are not always alike: "InvalidSku" becomes `InvalidItemSku` and
    // "CannotMakePayments" becomes `PlayerCannotMakePayments`. A new error text needs a row here,
    // otherwise the game sees `UnknownError`.
    static const std::pair<const char*, EconomyErrorCode> codes[] = {
        {PARSE_ERROR, EconomyErrorCode::ParseError},
        {DEVELOPER_ERROR, EconomyErrorCode::DeveloperError},
        {UNKNOWN_ERROR, EconomyErrorCode::UnknownError},
        {SERVER_COMMUNICATION_ERROR, EconomyErrorCode::ServerCommunicationError},
        {INVALID_SKU, EconomyErrorCode::InvalidItemSku},
        {FAILED_TO_RESTORE, EconomyErrorCode::FailedToRestore},
        {BILLING_NOT_SUPPORTED, EconomyErrorCode::BillingNotSupported},
        {CLIENT_INVALID, EconomyErrorCode::ClienInvalid},
        {PAYMENT_INVALID, EconomyErrorCode::PaymentInvalid},
        {PAYMENT_NOT_ALLOWED, EconomyErrorCode::PaymentNotAllowed},
        {STORE_PRODUCT_NOT_AVAILABLE, EconomyErrorCode::StoreProductNotAvailable},
        {CANNOT_MAKE_PAYMENTS, EconomyErrorCode::PlayerCannotMakePayments},
    };
    // Both sides are lowered before the comparison, so "INVALIDSKU" and "invalidsku" both find the
    // `InvalidSku` row.
    const std::string lower = platform::toLower(*s);
    for (const auto& [text, code] : codes)
        if (platform::toLower(text) == lower)
            return code;
    return EconomyErrorCode::UnknownError;
}

void StoreFrontListener::OnPurchaseInitiated(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_INITIATED, jsonData);
    const JsonMap data = ToDictionary(jsonData);
    // The whole report is queued, not just the id, because the outcome handlers later ask the
    // storage for details by this id. Without an id nothing is queued, and the payment is only
    // tracked.
    if (const Text requestId = read(data, C::REQUEST_ID))
        storage().AddItemPurchaseToQueue(*requestId, jsonData);
    // The tracking id comes from the report itself here; the cancel, pending and error handlers
    // take it from the queue instead.
    queuePaymentEvent(read(data, C::TRACKING_ID), EventType::PaymentInitiated, std::nullopt);
}

// Ends a payment that the player gave up: reads what the queue knows, removes the entry, then
// tracks the event and tells the game.
void StoreFrontListener::OnPurchaseCancelled(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_CANCELLED, jsonData);
    const JsonMap data = ToDictionary(jsonData);
    const Text itemSku = read(data, C::ITEM_SKU);
    const Text requestId = read(data, C::REQUEST_ID);
    Text purchaseId;
    std::optional<AdditionalDetails> details;
    if (requestId) {
        // The tracking id and the details are both looked up by request id, so they have to be
        // read before the entry is deleted. The details tell the game whether the request was
        // waiting for approval.
        purchaseId = storage().GetTrackingId(*requestId);
        details = StoreFrontFactory::GetInstance().GetAdditionalPurchaseDetails(requestId);
        storage().DeleteItemPurchaseFromQueue(*requestId);
    }
    queuePaymentEvent(purchaseId, EventType::PaymentCancelled, itemSku);
    TrackHelper::LogRealMoneyPurchaseCancelled();
    // The game is called last, when the queue no longer holds the request. A missing SKU arrives
    // as "" and missing details as a default object.
    if (const auto target = listener())
        target->OnPurchaseCancel(itemSku.value_or(""), details.value_or(AdditionalDetails()));
}

void StoreFrontListener::OnPurchasePendingApproval(std::string jsonData)
{
    debugLine("OnPurchasePendingApproval", jsonData);
    const JsonMap data = ToDictionary(jsonData);
    const Text itemSku = read(data, C::ITEM_SKU);
    const Text requestId = read(data, C::REQUEST_ID);
    Text purchaseId;
    if (requestId) {
        purchaseId = storage().GetTrackingId(*requestId);
        // The entry is marked and kept, unlike after a cancellation or an error, because the final
        // outcome is still to come and will need its tracking id, variant code and properties.
        storage().SetItemPurchasePendingApprovalInQueue(*requestId);
    }
    queuePaymentEvent(purchaseId, EventType::PaymentPendingApproval, itemSku);
    TrackHelper::LogRealMoneyPurchasePendingApproval();
    if (const auto target = listener())
        target->OnPurchasePendingApproval(itemSku.value_or(""));
}

// Ends a failed payment. Beyond what a cancellation does, it records a failed purchase at the
// store front and passes the error on in two forms: the raw text to tracking, the mapped code to
// the game.
void StoreFrontListener::OnPurchaseError(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_ERROR, jsonData);
    const JsonMap data = ToDictionary(jsonData);
    const Text itemSku = read(data, C::ITEM_SKU);
    const Text errorCode = read(data, C::ERROR_CODE);
    const Text errorMessage = read(data, C::ERROR_MESSAGE);
    const Text requestId = read(data, C::REQUEST_ID);
    const Text timeElapsed = readOptionally(data, C::TIME_ELAPSED);
    const Text purchasePhase = readOptionally(data, C::PURCHASE_PHASE);

    // Fetched before the queue is touched: a mode without a store front throws here, while the
    // request is still queued.
    StoreFront& store = StoreFrontFactory::GetInstance();
    AdditionalDetails details;
    Text purchaseId;
    // Same order as for a cancellation: read by request id first, delete afterwards.
    if (requestId) {
        purchaseId = storage().GetTrackingId(*requestId);
        details = store.GetAdditionalPurchaseDetails(requestId);
        storage().DeleteItemPurchaseFromQueue(*requestId);
    }
    queuePaymentEvent(purchaseId, EventType::PaymentFailed, itemSku, errorMessage);
    // The failed purchase gets a fresh GUID as its transaction identifier, since no transaction id
    // is read from an error report. Code and message are joined by a colon, so "InvalidSku" and
    // "No such item" give "InvalidSku:No such item", and two missing fields give ":".
    store.CreateFailedPurchase(
        CryptoUtils::GenerateGuid(), itemSku, std::nullopt, errorCode.value_or("") + ":" + errorMessage.value_or(""));
    TrackHelper::LogRealMoneyPurchaseFailure(errorCode);
    // Both entries are there for the game, empty when the plug-in did not say.
    details.set(C::TIME_ELAPSED, timeElapsed.value_or(""));
    details.set(C::PURCHASE_PHASE, purchasePhase.value_or(""));
    if (const auto target = listener())
        target->OnPurchaseError(itemSku.value_or(""), GetErrorCode(errorCode), errorMessage.value_or(""), details);
}

// Builds the purchase from the fields that the reporting store type supplies, completes it from
// the catalog, queues the completed-payment event and hands the purchase to the store front. It
// neither deletes the queue entry nor calls the game itself.
void StoreFrontListener::OnPurchaseSuccess(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_SUCCESS, jsonData);
    TrackHelper::LogRealMoneyPurchaseSuccess();
    const JsonMap data = ToDictionary(jsonData);
    const Text type = readOptionally(data, C::STORE_FRONT_TYPE);
    LocalStorage& local = storage();

    std::shared_ptr<RealMoneyPurchase> purchase;
    Text requestId;
    Text trackingId;
    // Decides whether the `PaymentCompleted` event is queued further down; only the Windows 8
    // branch clears it.
    bool queuesCompleted = true;
    // Fetches what was stored at initiation. Without an id the outputs keep their empty values,
    // and a null `tracking` means that the caller does not want the tracking id.
    const auto fromQueue = [&local](const Text& id, Text& variant, JsonMap& properties, Text* tracking) {
        if (!id)
            return;
        if (tracking)
            *tracking = local.GetTrackingId(*id);
        variant = local.GetPurchaseVariantCode(*id);
        properties = local.GetPurchaseAdditionalProperties(*id);
    };
    Text variantCode;
    JsonMap additionalProperties;
    const Text itemSku = type ? read(data, C::ITEM_SKU) : std::nullopt;
    // An absent type equals none of these literals, so it falls through to the last branch
    // together with unknown types.
    if (type == "GoogleStoreFront") {
        requestId = read(data, C::REQUEST_ID);
        const Text transactionId = read(data, C::TRANSACTION_ID);
        const platform::DateTime date = DictionaryUtils::GetDateTime(data, C::DATE);
        const Text signedData = read(data, C::SIGNED_DATA);
        const Text signature = read(data, C::SIGNATURE);
        const Text notificationId = read(data, C::NOTIFICATION_ID);
        fromQueue(requestId, variantCode, additionalProperties, &trackingId);
        // The overloads of this constructor take long runs of `Text`, so swapping two neighbours
        // still compiles. Check the order against the constructor when changing a call; the
        // request id is passed twice on purpose of that signature.
        purchase = std::make_shared<RealMoneyPurchase>(itemSku, variantCode, date, requestId, signedData, signature,
            transactionId, notificationId, requestId, additionalProperties, trackingId);
    } else if (type == "AppleStoreFront") {
        requestId = read(data, C::REQUEST_ID);
        const Text transactionId = read(data, C::TRANSACTION_ID);
        const platform::DateTime date = DictionaryUtils::GetDateTime(data, C::DATE);
        const Text receiptData = read(data, C::RECEIPT_DATA);
        fromQueue(requestId, variantCode, additionalProperties, &trackingId);
        // The eight-argument form, which the Windows 8 branch shares; there the last argument, the
        // tracking id, stays empty.
        purchase = std::make_shared<RealMoneyPurchase>(
            itemSku, variantCode, date, receiptData, transactionId, requestId, additionalProperties, trackingId);
    } else if (type == "AmazonStoreFront") {
        requestId = read(data, C::REQUEST_ID);
        const Text purchaseToken = read(data, C::PURCHASE_TOKEN);
        const Text userId = read(data, C::USER_ID);
        fromQueue(requestId, variantCode, additionalProperties, &trackingId);
        // The tracking id names only the event: this store's purchases carry none.
        purchase = std::make_shared<RealMoneyPurchase>(
            itemSku, variantCode, purchaseToken, userId, requestId, additionalProperties);
    } else if (type == "WebStoreFront") {
        // A web payment has no queue entry to consult: the player's `Snuid` takes the place of the
        // user id, and the transaction id that of the request id. The branch returns early, so
        // neither the catalog lookup nor the completed event below applies to it.
        const Text transactionId = read(data, C::TRANSACTION_ID);
        const auto player = EconomyConfiguration::GetInstance().EconomyPlayer();
        purchase = std::make_shared<RealMoneyPurchase>(
            itemSku, std::nullopt, std::nullopt, player ? player->Snuid() : std::nullopt, transactionId, nullptr);
        purchase->TransactionIdentifier = transactionId;
        StoreFrontFactory::GetInstance().CreatePurchase(purchase, transactionId);
        return;
    } else if (type == "Windows8StoreFront") {
        requestId = read(data, C::REQUEST_ID);
        const platform::DateTime date = DictionaryUtils::GetDateTime(data, C::DATE);
        const Text transactionId = read(data, C::TRANSACTION_ID);
        const Text receiptData = read(data, C::RECEIPT_DATA);
        // The null pointer skips the tracking lookup, as this branch queues no event that would
        // need the id.
        fromQueue(requestId, variantCode, additionalProperties, nullptr);
        purchase = std::make_shared<RealMoneyPurchase>(
            itemSku, variantCode, date, receiptData, transactionId, requestId, additionalProperties, std::nullopt);
        queuesCompleted = false;
    } else {
        // No purchase can be built without knowing which fields to read, so the report is logged
        // and tracked as a temporary failure, and the queued request stays where it is.
        const std::string text = "invalidStoreFront: " + type.value_or("");
        EconomyLog::e(LOG_TAG, text);
        TrackHelper::LogRealMoneyPurchaseTemporaryFail(text);
        return;
    }

    // With a variant code the exact variant is looked up, with no fallback to the plain SKU.
    // Filling in the purchase has to come before the event, which reads the item code and prices
    // from it.
    if (const auto catalog = EconomyManager::GetInstance().GetCatalog(); catalog && itemSku) {
        const auto item =
            variantCode ? catalog->ItemBySkuAndVariantCode(*itemSku, variantCode) : catalog->ItemBySku(*itemSku);
        if (item)
            purchase->PopulatePurchaseFromItem(item);
    }
    if (queuesCompleted) {
        // A purchase of an item that the catalog lacks, or that has no price yet, is still paid for: its event goes
        // without the price fields, and the purchase is handed on all the same.
        const auto& localized = purchase->ItemLocalizedPrice;
        EconomyEventManager::GetInstance().AddEventToQueue(std::make_shared<PurchaseTrackingEvent>(trackingId,
            EventType::PaymentCompleted, nullptr, purchase->ItemCode, itemSku, purchase->ItemVariantCode, -1,
            std::optional<PurchaseTrackingEvent::ErrorCounts>(), purchase->TransactionIdentifier,
            amountText(purchase->ItemPrice), amountText(localized), localized ? localized->CurrencyCode : std::nullopt,
            purchase->ReceiptData, std::nullopt));
    }
    // The report's type chose how to read the fields, but the configured mode chooses which store
    // front receives the purchase. The request id may be empty if the report had none.
    StoreFrontFactory::GetInstance().CreatePurchase(purchase, requestId);
}

void StoreFrontListener::OnPurchaseRestoreInitiated(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_RESTORE_INITIATED, jsonData);
    TrackHelper::LogPurchaseRestoreInitiated();
    if (const auto target = listener())
        target->OnRestoreNonConsumablePurchasesInitiated();
}

// The report's text is neither read nor logged, and the game gets no callback from here; the
// completion is only tracked.
void StoreFrontListener::OnPurchaseRestoreCompleted(std::string)
{
    TrackHelper::LogPurchaseRestoreCompleted();
}

// Tracking receives the plug-in's own error text, the game the mapped code, so an unrecognised
// text is still visible in tracking.
void StoreFrontListener::OnPurchaseRestoreError(std::string jsonData)
{
    debugLine(C::ON_PURCHASE_RESTORE_ERROR, jsonData);
    const JsonMap data = ToDictionary(jsonData);
    const Text errorCode = read(data, C::ERROR_CODE);
    const Text errorMessage = read(data, C::ERROR_MESSAGE);
    TrackHelper::LogPurchaseRestoreFailure(errorCode);
    if (const auto target = listener())
        target->OnRestoreNonConsumablePurchasesError(GetErrorCode(errorCode), errorMessage.value_or(""));
}

// Collects names, descriptions and prices by SKU and writes them to the storage in one call. The
// store type decides both the shape of the report and the form of the price; a type that neither
// branch knows changes nothing.
void StoreFrontListener::OnItemInfoFetchCompleted(std::string jsonData)
{
    debugLine(C::ON_ITEM_INFO_FETCH_COMPLETED, jsonData);
    const JsonMap data = ToDictionary(jsonData);
    const Text type = readOptionally(data, C::STORE_FRONT_TYPE);
    EconomyLog::d(LOG_TAG,
        "Store Front Type: (" + type.value_or("")
            + "), Store Front Version: " + readOptionally(data, C::STORE_FRONT_LIB_VERSION).value_or(""));
    if (!type)
        return;
    TextsBySku names;
    TextsBySku descriptions;
    if (type == "AppleStoreFront" || type == "Windows8StoreFront") {
        PricesBySku prices;
        const JsonList entries = DictionaryUtils::GetList(data, C::ITEM_SKUS);
        // A missing list is replaced by an empty one, so the loop is skipped and the storage is
        // called with empty maps.
        for (const platform::Value& element : entries ? *entries : JsonValues()) {
            if (!element.is<JsonMap>())
                continue;
            const JsonMap entry = element.as<JsonMap>();
            const Text sku = readOptionally(entry, C::ITEM_SKU);
            // The SKU is the key of the three maps, so an entry without one cannot be assigned to
            // an item and is skipped.
            if (!sku)
                continue;
            if (const Text name = readOptionally(entry, C::ITEM_LOCALIZED_NAME))
                names.set(*sku, *name);
            if (const Text description = readOptionally(entry, C::ITEM_LOCALIZED_DESCRIPTION))
                descriptions.set(*sku, *description);
            // A price needs both parts: "0.99" with "USD" gives one, while "0.99" alone leaves the
            // item's price out but keeps its name and description.
            const Text amount = readOptionally(entry, C::ITEM_LOCALIZED_PRICE_AMOUNT);
            const Text currency = readOptionally(entry, C::ITEM_LOCALIZED_PRICE_CURRENCY_CODE);
            // A broken amount abandons the whole message, leaving the catalog as it was.
            if (amount && currency)
                prices.set(*sku, std::make_shared<Price>(sdk::Decimal::parse(*amount), currency, true));
        }
        // Written only after the loop has read the entries, which is why an abandoned message
        // cannot leave the catalog half updated.
        storage().UpdateItemsFromPaymentProvider(names, descriptions, prices);
    } else if (type == "GoogleStoreFront" || type == "AmazonStoreFront") {
        TextsBySku priceTexts;
        // The JSON is nested as text twice: the field holds the text of an object, and its values
        // are again texts of objects, as in `{"gold": "{\"localizedPrice\":\"$0.99\"}"}`. Hence
        // the second `ReadMap` inside the loop.
        const JsonMap entries = JsonText::ReadMap(readOptionally(data, C::ITEM_SKUS).value_or(""));
        if (entries) {
            for (const auto& [sku, value] : *entries) {
                if (!value.is<std::string>())
                    continue;
                const JsonMap entry = JsonText::ReadMap(value.as<std::string>());
                if (const Text name = readOptionally(entry, C::ITEM_LOCALIZED_NAME))
                    names.set(sku, *name);
                if (const Text description = readOptionally(entry, C::ITEM_LOCALIZED_DESCRIPTION))
                    descriptions.set(sku, *description);
                // These types supply a finished text such as "$0.99", which is kept as it is and
                // not parsed into a `Decimal`; the call below therefore takes texts instead of
                // `Price` objects.
                if (const Text price = readOptionally(entry, C::ITEM_LOCALIZED_PRICE))
                    priceTexts.set(sku, *price);
            }
        }
        storage().UpdateItemsFromPaymentProvider(names, descriptions, priceTexts);
    }
}

} // namespace economy
