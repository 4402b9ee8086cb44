/*
 * Turns store operations into JSON messages for the native billing plug-in, and the plug-in's JSON
 * replies into products and transactions. Requests leave through billingService, and their answers
 * arrive later through the On...Callback methods. A product fetch runs under fetchProductsLock:
 * NativeFetchProducts resets the batch fields and sends the batches, OnGetProductsCallback
 * collects the replies, and ConvertProducts reads them after the last one. A purchase reply
 * becomes one transaction, which is handed to save along with the queue; FinishPurchase later
 * reports its receipt as fulfilled.
 */
#include "sdk/iap/AmazonStore.h"

#include "platform/device/NativeObject.h"
#include "sdk/iap/AmazonStoreProduct.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchaseRequests.h"
#include "sdk/iap/RemoteLog.h"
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

using Log = sdk::Log<AmazonStore>;
namespace CollectionsUtil = sdk::CollectionsUtil;

constexpr const char* pluginClass = "com.qorvex.payments.AmazonBillingService";

} // namespace

AmazonStore::AmazonStore(std::weak_ptr<InAppPurchaser> inAppPurchaser, const InAppPurchaseSettings& settings,
    std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
    std::shared_ptr<PurchaseRequests> purchaseRequests, std::shared_ptr<sdk::remotelog::ILogService> logService,
    std::shared_ptr<sdk::ITrackService> trackService)
    : inAppPurchaser(std::move(inAppPurchaser))
    , trackService(std::move(trackService))
    , transactionFactory(std::move(transactionFactory))
    , purchaseRequests(std::move(purchaseRequests))
    , logService(std::move(logService))
    , transactionQueue(std::move(transactionQueue))
    , billingService(platform::NativeObject::create(pluginClass, {settings.CallbackSceneObjectName}))
{
}

sdk::Task<sdk::Result<>> AmazonStore::Initialize()
{
    // The store needs no answer to be ready; whether binding started changes nothing here.
    if (billingService)
        billingService->call("bindService");
    return sdk::Tasks::FromResult(sdk::Result<>::Success());
}

// A reply that cannot be parsed leaves sandboxMode as it was, while one that parses but lacks the
// key sets it to false. handlePurchase copies the flag into later transactions.
void AmazonStore::OnInitializationCallback(const std::string& response)
{
    Log::Trace("AmazonStore.OnInitializationCallback response: {0}", response);
    if (const auto reply = sdk::Json::tryDeserializeObject(response)) {
        sandboxMode = CollectionsUtil::GetBool(*reply, "sandbox_mode", false);
        Log::Info("Amazon sandbox_mode={0}", sandboxMode);
    }
}

bool AmazonStore::PostInitialize()
{
    getPurchases(false);
    return true;
}

void AmazonStore::OnResume()
{
    getPurchases(false);
}

void AmazonStore::RestorePurchases()
{
    getPurchases(true);
}

// Sends {"reset": true} only for RestorePurchases; start-up and resume send false. Nothing is
// returned here, because the call does not wait for the purchases.
void AmazonStore::getPurchases(bool reset) const
{
    if (billingService)
        billingService->call("getPurchases", {sdk::Json::Serialize(sdk::JsonObject{{"reset", reset}})});
}

sdk::Task<FetchStoreProductsResult> AmazonStore::FetchProducts(std::vector<std::string> productIds)
{
    // Each fetch waits for the one before: the batch counters belong to one fetch at a time.
    return fetchProductsLock.Lock([this, productIds] {
        // The conversion is part of the locked task, so productsResponse is read before the next
        // fetch clears it. The ids are captured by copy because the lambda may run after this
        // method has returned.
        return NativeFetchProducts(productIds).CallbackOrForwardErrors([this] { return ConvertProducts(); });
    });
}

sdk::Task<sdk::Result<>> AmazonStore::NativeFetchProducts(const std::vector<std::string>& productIds)
{
    const int count = static_cast<int>(productIds.size());
    // Rounds up: 250 ids give (250 + 99) / 100 = 3 batches, 100 give 1, and 0 give 0.
    totalBatches = (count + maxSkuRequest - 1) / maxSkuRequest;
    productsResponse.assign(totalBatches, {});
    batchesProcessed = 0;
    // The counters, the reply slots and the completion source must all be in place before the
    // first native call, or a quick reply would find nowhere to go. The member is a copy that
    // completes the same task as the local one.
    const sdk::TaskCompletionSource<sdk::Result<>> pending;
    nativeFetchProductsCompletionSource = pending;
    // With no ids there is no batch and so no reply to complete the task, so it is completed here.
    // ConvertProducts then returns two empty lists.
    if (count == 0) {
        pending.SetResult(sdk::Result<>::Success());
        return pending.Task();
    }
    for (int batch = 0; batch < totalBatches; ++batch) {
        sdk::JsonList ids;
        // The upper bound cuts the last batch short: with 250 ids, batch 2 takes indexes 200 to
        // 249.
        for (int i = batch * maxSkuRequest; i < std::min(batch * maxSkuRequest + maxSkuRequest, count); ++i)
            ids.push_back(productIds[i]);
        if (billingService)
            billingService->call("getItemSkus", {sdk::Json::Serialize(ids)});
    }
    return pending.Task();
}

void AmazonStore::OnGetProductsCallback(const std::string& response)
{
    // Drops a reply that no fetch is waiting for, or one beyond the expected number, which would
    // otherwise write past the end of productsResponse.
    if (!nativeFetchProductsCompletionSource || batchesProcessed >= totalBatches)
        return;
    // Replies are stored in order of arrival, not matched to their batch. That is enough, since
    // ConvertProducts joins them all into one list.
    productsResponse[batchesProcessed++] = response;
    // The member is emptied before the result is set, so a continuation that starts another fetch
    // at once can store its own source without having it cleared afterwards.
    if (batchesProcessed == totalBatches)
        std::exchange(nativeFetchProductsCompletionSource, std::nullopt)->SetResult(sdk::Result<>::Success());
}

// Works in two passes: the first joins all batches and gives up on the whole fetch if one is bad,
// the second converts the entries and skips only those that are not objects.
FetchStoreProductsResult AmazonStore::ConvertProducts() const
{
    sdk::JsonList combined;
    for (const std::string& reply : productsResponse) {
        const auto batch = sdk::Json::tryDeserializeObject(reply);
        // A missing status counts as a failure, just like false.
        if (!batch || !CollectionsUtil::GetBool(*batch, "status", false))
            return FetchStoreProductsResult(FetchStoreProductsError::InvalidResponse, "product response: " + reply);
        const auto products = CollectionsUtil::GetOrDefault<sdk::JsonList>(*batch, "products");
        // A missing list and an empty one are treated alike, so one batch without products fails
        // the fetch even if the others had some.
        if (products.empty())
            return FetchStoreProductsResult(
                FetchStoreProductsError::InvalidResponse, "products was missing from: " + reply);
        combined.insert(combined.end(), products.begin(), products.end());
    }

    StoreProductList valid;
    StoreProductList invalid;
    for (const sdk::JsonValue& element : combined) {
        const sdk::JsonObject* item = element.as<sdk::JsonObject>();
        if (!item) {
            const std::string text = element.isNull() ? "null" : sdk::Json::Serialize(element);
            Log::Error("Product could not cast to Dictionary<string, object>. {0}", text);
            sendRemoteLog(logService, "error",
                {{"code", "amazon_get_products_failure"}, {"message", "product_not_dictionary"}, {"product", text}});
            continue;
        }
        const auto product = std::make_shared<AmazonStoreProduct>();
        product->Name = CollectionsUtil::GetString(*item, "title");
        product->Description = CollectionsUtil::GetString(*item, "description");
        product->DisplayPrice = CollectionsUtil::GetString(*item, "price");
        product->ProductId = CollectionsUtil::GetString(*item, "product_id");
        sortProduct(product, valid, invalid, Log::Instance(), logService, "amazon_get_products_failure");
    }
    return FetchStoreProductsResult(std::move(valid), std::move(invalid));
}

// Only the product id is sent. The reply is matched to its request again in handlePurchase,
// through purchaseRequests.
void AmazonStore::Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest)
{
    if (billingService)
        billingService->call(
            "purchase", {sdk::Json::Serialize(sdk::JsonObject{{"product_id", purchaseRequest->ProductId}})});
}

// Counts the callback once whether handling succeeds or throws; an exception is passed on after
// the count.
void AmazonStore::OnPurchaseCallback(const std::string& response)
{
    std::optional<std::string> productId;
    std::string requestId;
    // Captures by reference, so it reports whatever handlePurchase had filled in by the time it
    // returned or threw. An empty request id is sent as no value.
    const auto countCallback = [&] {
        sdk::Taxonomy taxonomy{"purchase", "purchase_callback", productId, "amazon_store"};
        countPurchaseStep(trackService, taxonomy, requestId.empty() ? std::nullopt : std::optional(requestId));
    };
    try {
        handlePurchase(response, productId, requestId);
    } catch (...) {
        countCallback();
        throw;
    }
    countCallback();
}

// Every reply that is handled to the end leads to one saved transaction: Failed if unreadable,
// Completed if status is true, Cancelled otherwise. productId and requestId are outputs for the
// caller's count, and stay unset for an unreadable reply.
void AmazonStore::handlePurchase(
    const std::string& response, std::optional<std::string>& productId, std::string& requestId)
{
    const std::shared_ptr<Transaction> transaction = transactionFactory->CreateTransaction();
    const std::optional<sdk::JsonObject> reply = sdk::Json::tryDeserializeObject(response);
    if (!reply) {
        Log::Error("invalid response payload={0}", response);
        sendRemoteLog(logService, "error",
            {{"code", "amazon_purchase_failure"}, {"message", "invalid_payload"}, {"response", response}});
        transaction->State = Transaction::TransactionState::Failed;
        transaction->Error = Transaction::TransactionError::PurchaseError;
        transaction->ErrorMessage = "Invalid response payload";
        transaction->Status = InAppPurchaseStatus::PurchaseError;
    } else {
        const bool status = CollectionsUtil::GetBool(*reply, "status", false);
        const sdk::JsonValue givenId = CollectionsUtil::GetObject(*reply, "product_id");
        if (!givenId.isNull())
            productId = givenId.ToString();
        const std::string userId = CollectionsUtil::GetString(*reply, "user_id");
        // A reply that names no product is taken to belong to the latest purchase request.
        const PurchaseRequestPtr request =
            productId ? purchaseRequests->FindByProductId(*productId) : purchaseRequests->GetLastPurchaseRequest();
        if (request)
            requestId = request->RequestId;
        transaction->SetPurchaseRequest(request);
        const auto purchaser = inAppPurchaser.lock();
        // Falls back to the purchaser's items when the transaction has no item after the request
        // was set. The purchaser is held weakly and may be gone, in which case the item stays
        // unset.
        if (!transaction->PurchasableItem && productId && purchaser)
            transaction->PurchasableItem = purchaser->PurchasableItemsByProductId().valueOr(*productId);
        transaction->ProductId = productId.value_or("");
        if (status) {
            // The receipt id serves as the transaction's id, and FinishPurchase sends it back as
            // receipt_id.
            transaction->TransactionId = CollectionsUtil::GetString(*reply, "receipt_id");
            transaction->Date = CollectionsUtil::GetString(*reply, "purchase_date");
            transaction->State = Transaction::TransactionState::Completed;
            Log::Info("Setting Amazon transaction to sandbox_mode={0}", sandboxMode);
            // The user id and the sandbox flag fit only an AmazonTransaction; for another type
            // from the factory they are left out.
            if (const auto amazon = std::dynamic_pointer_cast<AmazonTransaction>(transaction)) {
                amazon->UserId = userId;
                amazon->Sandbox = sandboxMode;
            }
        } else {
            transaction->State = Transaction::TransactionState::Cancelled;
        }
    }

    save(transaction, inAppPurchaser, transactionQueue, logService, "amazon_save_txn_failed");
}

void AmazonStore::FinishPurchase(std::shared_ptr<Transaction> transaction)
{
    if (billingService)
        billingService->call("consume",
            {sdk::Json::Serialize(
                sdk::JsonObject{{"receipt_id", transaction->TransactionId}, {"fulfillment_result", "FULFILLED"}})});
}

} // namespace iap
