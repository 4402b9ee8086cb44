/*
 * Stands in for a device store with no native billing behind it. A product fetch goes to the
 * payments service, and its JSON reply is turned into lists of valid and invalid products. A
 * purchase is copied from its request into a new, already completed transaction, which reaches the
 * purchaser before Purchase returns, so no store callback takes part.
 */
#include "sdk/iap/SimulationStore.h"

#include "platform/base/SecureRandom.h"
#include "sdk/iap/FetchStoreProductsResult.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchaseRequest.h"
#include "sdk/iap/StoreProduct.h"
#include "sdk/iap/Transaction.h"
#include "sdk/iap/TransactionFactory.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/logging/Logger.h"

namespace iap {

namespace {

using Log = sdk::Log<SimulationStore>;
namespace CollectionsUtil = sdk::CollectionsUtil;

// Keeps a failed call apart from an empty catalogue: an unsuccessful reply becomes
// InvalidResponse, while a successful one without a body becomes two empty lists.
FetchStoreProductsResult toStoreProducts(const InAppPurchaseServiceResult& result)
{
    if (!result.IsSuccessful())
        return FetchStoreProductsResult(FetchStoreProductsError::InvalidResponse);
    if (!result.Response)
        return FetchStoreProductsResult({}, {});
    StoreProductList valid;
    StoreProductList invalid;
    for (const sdk::JsonValue& element : CollectionsUtil::GetListOrThrow(*result.Response, "products")) {
        const sdk::JsonObject* item = element.as<sdk::JsonObject>();
        // An element that is not a JSON object lands in neither list, so the two together can be
        // shorter than the reply.
        if (!item)
            continue;
        // The fields are filled before IsValid sorts the product: one with an empty display price
        // goes to the invalid list, one without a currency still counts as valid.
        const auto product = std::make_shared<StoreProduct>();
        product->Name = CollectionsUtil::GetString(*item, "name");
        product->Description = CollectionsUtil::GetString(*item, "description");
        product->Currency = CollectionsUtil::GetString(*item, "currency");
        product->DisplayPrice = CollectionsUtil::GetString(*item, "display_price");
        product->PriceAmount = CollectionsUtil::GetDecimal(*item, "price_amount");
        product->ProductId = CollectionsUtil::GetString(*item, "product_id");
        (product->IsValid() ? valid : invalid).push_back(product);
    }
    return FetchStoreProductsResult(std::move(valid), std::move(invalid));
}

} // namespace

SimulationStore::SimulationStore(std::weak_ptr<InAppPurchaser> inAppPurchaser,
    std::shared_ptr<TransactionQueueBase> transactionQueue, std::shared_ptr<TransactionFactory> transactionFactory,
    std::shared_ptr<InAppPurchaseServiceBase> inAppPurchaseService, std::shared_ptr<InAppPurchaseSettings> settings)
    : inAppPurchaser(std::move(inAppPurchaser))
    , transactionFactory(std::move(transactionFactory))
    , inAppPurchaseService(std::move(inAppPurchaseService))
    , settings(std::move(settings))
    , transactionQueue(std::move(transactionQueue))
{
}

sdk::Task<sdk::Result<>> SimulationStore::Initialize()
{
    Log::Info("Initialize");
    // There is nothing to connect to, so the task is already finished when it is returned.
    return sdk::Tasks::FromResult(sdk::Result<>::Success());
}

bool SimulationStore::PostInitialize()
{
    Log::Info("Post Initialize");
    return true;
}

void SimulationStore::Dispose()
{
    Log::Info("Dispose");
}

sdk::Task<FetchStoreProductsResult> SimulationStore::FetchProducts(std::vector<std::string> productIds)
{
    Log::Info("Begin GetProducts ");
    const platform::List<std::string> ids(productIds.begin(), productIds.end());
    return inAppPurchaseService->FetchProducts(ids).CallbackOrForwardErrors(toStoreProducts);
}

// The request must not be null, since its fields are read without a check.
void SimulationStore::Purchase(std::shared_ptr<PurchaseRequest> purchaseRequest)
{
    const std::shared_ptr<Transaction> transaction = transactionFactory->CreateTransaction();
    transaction->RequestId = purchaseRequest->RequestId;
    transaction->ProductId = purchaseRequest->ProductId;
    transaction->PurchasableItem = purchaseRequest->PurchasableItem;
    transaction->Metadata = purchaseRequest->Metadata;
    transaction->State = Transaction::TransactionState::Completed;
    // Transaction::Equals compares these ids, so a fresh one keeps two simulated purchases of the
    // same product apart.
    transaction->TransactionId = platform::newGuid();
    transaction->ReceiptData = settings->IsPlayTest ? "play_test" : "";
    // The purchaser is held weakly; once it is gone, the purchase ends here without an event.
    if (const auto purchaser = inAppPurchaser.lock())
        purchaser->OnPurchaseCompletedEvent(transaction);
}

} // namespace iap
