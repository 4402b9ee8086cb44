/*
 * Turns calls to the native billing plug-in, and the JSON messages it sends back, into tasks and
 * transactions. Initialize and FetchProducts each store a completion source and return its task,
 * which the matching callback resolves later. Purchases have no task: Purchase, PostInitialize and
 * RestorePurchases only start native work, and each resulting reply enters OnPurchaseCallback,
 * which parses it, fills a transaction and saves it. FinishPurchase closes the cycle by consuming
 * the token that the transaction kept. Native calls are skipped when the plug-in object is null.
 */
#include "sdk/iap/GooglePlayStore.h"

#include "platform/base/DateTime.h"
#include "platform/base/SecureRandom.h"
#include "platform/device/NativeObject.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/RemoteLog.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/iap/Transaction.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/tasks/TaskExceptions.h"
#include "sdk/tracking/Taxonomy.h"

namespace iap {

namespace {

using Log = sdk::Log<GooglePlayStore>;
namespace CollectionsUtil = sdk::CollectionsUtil;

constexpr const char* pluginClass = "com.qorvex.payments.GooglePlayBillingService";

/// Millionths as an exact decimal: 2500000 is 2.500000.
sdk::Decimal fromMicros(const std::string& micros)
{
    // Works on the text alone, so no floating-point rounding can touch the price. The sign is
    // taken off first, because the padding and the point are placed by counting digits, and put
    // back at the end.
    std::string digits = micros;
    const bool isNegative = !digits.empty() && digits[0] == '-';
    if (isNegative)
        digits.erase(0, 1);
    // Anything but a plain run of digits, including an empty text or a lone minus, goes to the
    // parser as it came, with no point inserted.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.empty())
        return sdk::Decimal::parse(micros);
    // Pads to seven digits so that one is left before the point: 990000 becomes 0990000 and then
    // 0.990000, and 5 becomes 0000005 and then 0.000005.
    if (digits.size() <= 6)
        digits.insert(0, 7 - digits.size(), '0');
    digits.insert(digits.size() - 6, ".");
    return sdk::Decimal::parse((isNegative ? "-" : "") + digits);
}

std::string microsText(const sdk::JsonObject& product)
{
    // Returns text rather than a number because fromMicros shifts the decimal point by position. A
    // product without the field counts as 0.
    const sdk::JsonValue value = CollectionsUtil::GetObject(product, "price_amount_micros");
    return value.isNull() ? "0" : value.ToString();
}

} // namespace

GooglePlayStore::GooglePlayStore(std::weak_ptr<InAppPurchaser> inAppPurchaser, const InAppPurchaseSettings& settings,
    std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
    std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
    std::shared_ptr<sdk::ITrackService> trackService)
    : inAppPurchaser(std::move(inAppPurchaser))
    , transactionQueue(std::move(transactionQueue))
    , transactionFactory(std::move(transactionFactory))
    , purchaseRequests(std::move(purchaseRequests))
    , logService(std::move(logService))
    , trackService(std::move(trackService))
    , billingService(
          platform::NativeObject::create(pluginClass, {settings.CallbackSceneObjectName, settings.GooglePublicKey}))
{
}

sdk::Task<sdk::Result<>> GooglePlayStore::Initialize()
{
    // A second call while the first is pending shares its task instead of binding the service
    // again.
    if (initializationCompletionSource) {
        Log::Warn("Called GooglePlayStore.Initialize twice before the first one finished.");
        return initializationCompletionSource->Task();
    }
    const sdk::TaskCompletionSource<sdk::Result<>> pending;
    // Stored before bindService is called, since OnInitializationCallback drops any reply that
    // finds no pending source.
    initializationCompletionSource = pending;
    if (!billingService || !billingService->callBool("bindService")) {
        // Nothing will answer, so a later Initialize must start afresh.
        initializationCompletionSource.reset();
        // The local copy shares its task with the member just cleared, so the caller still gets
        // the failure. initResponse holds the last reply that was accepted, or nothing if none has
        // been.
        pending.SetResult(sdk::Result<>::Error(nullptr, "Store initialization response: " + initResponse));
    }
    return pending.Task();
}

void GooglePlayStore::OnInitializationCallback(const std::string& response)
{
    // A reply that nobody waits for, such as a repeated one, changes nothing.
    if (!initializationCompletionSource || initializationCompletionSource->Task().IsCompleted())
        return;
    initResponse = response;
    const std::optional<sdk::JsonObject> reply = sdk::Json::tryDeserializeObject(response);
    if (!reply)
        return;
    // A reply without a status counts as a failed start.
    isInitSuccess = CollectionsUtil::GetBool(*reply, "status", false);
    // The member is emptied before the result is set, so code that reacts to the result by calling
    // Initialize again starts a new attempt instead of receiving this finished task.
    const auto pending = *std::exchange(initializationCompletionSource, std::nullopt);
    pending.SetResult(isInitSuccess ? sdk::Result<>::Success()
                                    : sdk::Result<>::Error(nullptr, "Billing service initialization failed"));
}

bool GooglePlayStore::PostInitialize()
{
    Log::Info("PostInitialize");
    // Purchases that an earlier run left unconsumed come back as purchase callbacks.
    if (billingService)
        billingService->call("getPurchases");
    return true;
}

void GooglePlayStore::Dispose()
{
    if (billingService)
        billingService->call("unbindService");
}

sdk::Task<FetchStoreProductsResult> GooglePlayStore::FetchProducts(std::vector<std::string> productIds)
{
    const auto self = this;
    // The reply text is converted once the native fetch completes; an error of that task is passed
    // on without conversion.
    return NativeFetchProducts(productIds).CallbackOrForwardErrors([self](const std::optional<std::string>& response) {
        return self->ConvertProducts(response);
    });
}

sdk::Task<std::optional<std::string>> GooglePlayStore::NativeFetchProducts(const std::vector<std::string>& productIds)
{
    const sdk::TaskCompletionSource<std::optional<std::string>> pending;
    nativeFetchProductsCompletionSource = pending;
    // With nothing to ask for, the plug-in is not called. The missing response becomes an
    // EmptyResponse error in ConvertProducts, so an empty request ends as a failure and not as a
    // success with empty lists.
    if (productIds.empty()) {
        pending.SetResult(std::nullopt);
        return pending.Task();
    }
    sdk::JsonList ids;
    for (const std::string& id : productIds)
        ids.push_back(id);
    if (billingService)
        billingService->call("getItemSkus", {sdk::Json::Serialize(ids)});
    return pending.Task();
}

void GooglePlayStore::OnGetProductsCallback(const std::string& response)
{
    // The source stays in place after it is resolved, so the completed check is what keeps a
    // second reply from setting the result twice.
    if (!nativeFetchProductsCompletionSource || nativeFetchProductsCompletionSource->Task().IsCompleted())
        return;
    nativeFetchProductsCompletionSource->SetResult(response);
}

FetchStoreProductsResult GooglePlayStore::ConvertProducts(const std::optional<std::string>& response) const
{
    // No response at all and an unusable one are kept apart: the first gives EmptyResponse, while
    // text that is not a JSON object, or whose status is false or absent, gives InvalidResponse.
    if (!response)
        return FetchStoreProductsResult(FetchStoreProductsError::EmptyResponse);
    const std::optional<sdk::JsonObject> reply = sdk::Json::tryDeserializeObject(*response);
    if (!reply || !CollectionsUtil::GetBool(*reply, "status", false))
        return FetchStoreProductsResult(FetchStoreProductsError::InvalidResponse);

    StoreProductList valid;
    StoreProductList invalid;
    for (const sdk::JsonValue& element : CollectionsUtil::GetOrDefault<sdk::JsonList>(*reply, "products")) {
        const sdk::JsonObject* item = element.as<sdk::JsonObject>();
        // One malformed entry is logged and skipped, so the remaining products still reach the
        // caller. It appears in neither list, as it has no fields to build a product from.
        if (!item) {
            Log::Error("object cannot be cast to Dictionary<string,object>. Object={0}", element.ToString());
            sendRemoteLog(logService, "error",
                {{"code", "google_play_get_products_failure"}, {"message", "product_not_dictionary"},
                    {"product", "null"}});
            continue;
        }
        const auto product = std::make_shared<StoreProduct>();
        product->ProductId = CollectionsUtil::GetString(*item, "productId");
        product->Name = CollectionsUtil::GetString(*item, "title");
        product->Description = CollectionsUtil::GetString(*item, "description");
        product->Currency = CollectionsUtil::GetString(*item, "price_currency_code");
        product->DisplayPrice = CollectionsUtil::GetString(*item, "price");
        product->PriceAmount = fromMicros(microsText(*item));
        sortProduct(product, valid, invalid, Log::Instance(), logService, "google_play_get_products_failure");
    }
    return FetchStoreProductsResult(std::move(valid), std::move(invalid));
}

// The request must not be null. Nothing is returned here; the outcome arrives in
// OnPurchaseCallback, where Parse finds the request again through its product id.
void GooglePlayStore::Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest)
{
    const sdk::JsonObject argument{{"product_id", purchaseRequest->ProductId}, {"developer_payload", ""}};
    if (billingService)
        billingService->call("purchase", {sdk::Json::Serialize(argument)});
}

void GooglePlayStore::OnPurchaseCallback(const std::string& response)
{
    // The store holds the purchaser only weakly. Once it is gone there is no catalog to match the
    // reply against, and the reply is dropped.
    const std::shared_ptr<InAppPurchaser> purchaser = inAppPurchaser.lock();
    if (!purchaser)
        return;
    const PurchaseCallbackResponse callback = PurchaseCallbackResponse::Parse(response, *purchaser, *purchaseRequests);
    const std::shared_ptr<Transaction> transaction = transactionFactory->CreateTransaction();
    transaction->SetPurchaseRequest(callback.PurchaseRequest);
    // The item found by Parse only fills a gap; one that the transaction already has is kept.
    if (!transaction->PurchasableItem)
        transaction->PurchasableItem = callback.PurchasableItem;
    transaction->ProductId = callback.ProductId;
    // Counted before the outcome is examined, so successful, cancelled and failed replies are all
    // tracked, each with its result code.
    countPurchaseStep(trackService,
        {"purchase", "purchase_callback", callback.ProductId, "google_play_store", std::to_string(callback.ResultCode)},
        transaction->RequestId);

    // The order of these tests matters because they overlap. A cancelled reply with a false
    // status, and every already-owned reply, would also pass IsPurchaseFailed, so that test has to
    // come last.
    if (callback.IsPurchaseSuccess()) {
        transaction->State = Transaction::TransactionState::Completed;
        transaction->TransactionId = callback.OrderId;
        transaction->ReceiptData = callback.PurchaseData;
        transaction->Date = callback.ISO8601_PurchaseTime();
        // The extra fields exist only on this transaction type. PurchaseToken matters most,
        // because FinishPurchase cannot consume the purchase without it.
        if (const auto googlePlay = std::dynamic_pointer_cast<GooglePlayTransaction>(transaction)) {
            googlePlay->Signature = callback.Signature;
            googlePlay->PackageName = callback.PackageName;
            googlePlay->PurchaseState = callback.PurchaseState;
            googlePlay->DeveloperPayload = callback.DeveloperPayload;
            googlePlay->PurchaseToken = callback.PurchaseToken;
        }
        transaction->Status = InAppPurchaseStatus::Success;
        if (callback.OrderId.empty()) {
            Log::Info("Order id is empty. Assumed this is a google promotion order");
            sendRemoteLog(
                logService, "info", {{"code", "google_play_order_id_missing"}, {"message", "assuming_google_promo"}});
            // The new GUID gives each such order an id of its own, where otherwise they would all
            // share the empty one.
            transaction->TransactionId = "Google_Promo_" + platform::newGuid();
        }
    } else if (callback.IsPurchaseCancelled()) {
        transaction->State = Transaction::TransactionState::Cancelled;
        transaction->Status = InAppPurchaseStatus::Success;
    } else if (callback.IsPurchaseAlreadyOwned()) {
        // The owned purchase comes back as a callback of its own.
        if (billingService)
            billingService->call("getPurchases");
        // This attempt still ends as failed; the owned item is reported through a separate
        // transaction.
        transaction->State = Transaction::TransactionState::Failed;
        transaction->Error = Transaction::TransactionError::PurchaseError;
        transaction->ErrorMessage = "Item already owned";
        transaction->Status = InAppPurchaseStatus::PurchaseError;
    } else if (callback.IsPurchaseFailed()) {
        transaction->State = Transaction::TransactionState::Failed;
        transaction->Error = Transaction::TransactionError::PurchaseError;
        transaction->Status = InAppPurchaseStatus::PurchaseError;
        // The messages go from the outermost code inwards, and the first that explains the failure
        // wins. A reply with only status false and errorCode 10001 has ResultCode 0, ResponseCode
        // -1 and PurchaseState 0, so it passes the first three tests and gets its text from
        // GetErrorCodeMessage. With ResultCode 0 and ResponseCode 3 it stops at the second.
        if (callback.ResultCode != ResultOk && callback.ResultCode != ResultCancelled)
            transaction->ErrorMessage = "Purchase failed due to invalid result code. ResultCode="
                + std::to_string(callback.ResultCode) + ", response=" + response;
        else if (callback.ResponseCode >= BillingResponseResultServiceUnavailable)
            transaction->ErrorMessage =
                "GooglePlay reported an error. ResponseCode=" + std::to_string(callback.ResponseCode);
        else if (callback.PurchaseState != PurchaseStatePurchased)
            transaction->ErrorMessage =
                "PurchaseState must be zero. Possible values are 0 (purchased), 1 (canceled), or "
                "2 (refunded). PurchaseState="
                + std::to_string(callback.PurchaseState);
        else
            transaction->ErrorMessage = GetErrorCodeMessage(callback.ErrorCode, callback.ErrorMessage);
    }

    // Reached after every outcome, so cancelled and failed transactions are handed on just like
    // completed ones.
    save(transaction, inAppPurchaser, transactionQueue, logService, "google_play_save_transaction_failure");
}

void GooglePlayStore::FinishPurchase(std::shared_ptr<Transaction> transaction)
{
    // The cast of a null pointer is null too, so this one check covers both a missing transaction
    // and one of another type.
    const auto googlePlay = std::dynamic_pointer_cast<GooglePlayTransaction>(transaction);
    if (!googlePlay) {
        Log::Error("Only a store transaction can be consumed. TransactionId={0}",
            transaction ? transaction->TransactionId : "");
        return;
    }
    if (billingService)
        billingService->call("consume", {sdk::Json::Serialize(sdk::JsonObject{{"token", googlePlay->PurchaseToken}})});
}

void GooglePlayStore::RestorePurchases()
{
    // What the player owns comes back as purchase callbacks; the restore reply itself says nothing more.
    if (billingService)
        billingService->call("getPurchases");
}

// The plug-in's own message is used only for a code without a text here. The code is appended in
// each case: 3 gives "Billing unavailable ResponseCode=3", and 42 with an empty message gives
// "unknown error ResponseCode=42".
std::string GooglePlayStore::GetErrorCodeMessage(int errorCode, const std::string& errorMessage)
{
    std::string text;
    switch (errorCode) {
    case BillingResponseResultBillingUnavailable:
        text = "Billing unavailable";
        break;
    case BillingResponseResultItemAlreadyOwned:
        text = "Item already owned";
        break;
    case UnexpectedException:
        text = "Unexpected Exception occurred in the native plugin";
        break;
    case RemoteException:
        text = "Remote Exception occurred in the native plugin due to connection error";
        break;
    case JsonException:
        text = "Json parse exception occurred in the native plugin";
        break;
    case BillingNotSupported:
        text = "Billing is not supported for this device";
        break;
    case InvalidSignature:
        text = "Receipt signature validation failed. Please make sure the GooglePlayKey is valid";
        break;
    default:
        text = errorMessage.empty() ? "unknown error" : errorMessage;
    }
    return text + " ResponseCode=" + std::to_string(errorCode);
}

GooglePlayStore::PurchaseCallbackResponse GooglePlayStore::PurchaseCallbackResponse::Parse(
    const std::string& response, const InAppPurchaser& inAppPurchaser, const PurchaseRequests& purchaseRequests)
{
    // The reply is JSON within JSON: INAPP_PURCHASE_DATA is a string that holds the purchase
    // record, so it takes a second parse. The raw string is kept as well, because the store's
    // signature covers exactly that text.
    PurchaseCallbackResponse parsed;
    const std::optional<sdk::JsonObject> reply = sdk::Json::tryDeserializeObject(response);
    std::optional<sdk::JsonObject> record;
    if (reply) {
        parsed.Status = CollectionsUtil::GetBool(*reply, "status", false);
        parsed.ResultCode = CollectionsUtil::GetInt(*reply, "RESULT_CODE", 0);
        // The fallback is Unknown, not 0, because 0 means OK and a reply without the code must not
        // pass for a success.
        parsed.ResponseCode = CollectionsUtil::GetInt(*reply, "RESPONSE_CODE", BillingResponseResultUnknown);
        parsed.PurchaseData = CollectionsUtil::GetString(*reply, "INAPP_PURCHASE_DATA");
        parsed.Signature = CollectionsUtil::GetString(*reply, "INAPP_DATA_SIGNATURE");
        parsed.ErrorCode = CollectionsUtil::GetInt(*reply, "errorCode", 0);
        parsed.ErrorMessage = CollectionsUtil::GetString(*reply, "errorMessage");
        record = sdk::Json::tryDeserializeObject(parsed.PurchaseData);
    }
    if (record) {
        parsed.OrderId = CollectionsUtil::GetString(*record, "orderId");
        parsed.PackageName = CollectionsUtil::GetString(*record, "packageName");
        parsed.ProductId = CollectionsUtil::GetString(*record, "productId");
        parsed.PurchaseTime = CollectionsUtil::GetLong(*record, "purchaseTime", 0);
        parsed.PurchaseState = CollectionsUtil::GetInt(*record, "purchaseState", PurchaseStateCanceled);
        parsed.PurchaseToken = CollectionsUtil::GetString(*record, "purchaseToken");
        parsed.DeveloperPayload = CollectionsUtil::GetString(*record, "developerPayload");
    } else {
        // Without a readable record there is no proof of purchase, so even a reply with status
        // true is turned into a failure.
        parsed.Status = false;
    }

    // Replies without a record name no product, as happens when a purchase fails early; they are
    // credited to the latest request, which also supplies the product id below.
    parsed.PurchaseRequest = parsed.ProductId.empty() ? purchaseRequests.GetLastPurchaseRequest()
                                                      : purchaseRequests.FindByProductId(parsed.ProductId);
    if (parsed.PurchaseRequest) {
        parsed.PurchasableItem = parsed.PurchaseRequest->PurchasableItem;
        if (parsed.ProductId.empty())
            parsed.ProductId = parsed.PurchaseRequest->ProductId;
    }
    // A purchase left over from an earlier run has no request in this one, so its item is looked
    // up in the catalog by product id.
    if (!parsed.PurchasableItem && !parsed.ProductId.empty())
        parsed.PurchasableItem = inAppPurchaser.PurchasableItemsByProductId().valueOr(parsed.ProductId);
    return parsed;
}

bool GooglePlayStore::PurchaseCallbackResponse::IsPurchaseSuccess() const
{
    // All four signals must agree; any single one that is missing from the reply falls back to a
    // value that fails this test or clears Status.
    return Status && ResultCode == ResultOk && ResponseCode == BillingResponseResultOk
        && PurchaseState == PurchaseStatePurchased;
}

bool GooglePlayStore::PurchaseCallbackResponse::IsPurchaseCancelled() const
{
    // The response code decides here, and the result code may be either of the two regular ones.
    // Status is not consulted, since a cancelled reply may have no record and then has it cleared.
    return (ResultCode == ResultOk || ResultCode == ResultCancelled)
        && ResponseCode == BillingResponseResultUserCanceled;
}

bool GooglePlayStore::PurchaseCallbackResponse::IsPurchaseAlreadyOwned() const
{
    // The general error code 6 is treated like 7, so it too leads to a new query of the owned
    // purchases.
    return ResultCode == ResultCancelled
        && (ResponseCode == BillingResponseResultError || ResponseCode == BillingResponseResultItemAlreadyOwned);
}

bool GooglePlayStore::PurchaseCallbackResponse::IsPurchaseFailed() const
{
    // Also true when the product matches no catalog item. Already-owned replies fall under the
    // second condition, which is why the caller tests for them first.
    return !Status || (ResponseCode != BillingResponseResultOk && ResponseCode != BillingResponseResultUserCanceled)
        || (ResponseCode == BillingResponseResultOk && PurchaseState != PurchaseStatePurchased) || !PurchasableItem;
}

std::string GooglePlayStore::PurchaseCallbackResponse::ISO8601_PurchaseTime() const
{
    // The record gives milliseconds, and the integer division drops the fraction before the
    // conversion to double: 1999 becomes second 1, not 2.
    return platform::DateTime::fromUnixSeconds(static_cast<double>(PurchaseTime / 1000))
        .toString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

} // namespace iap
