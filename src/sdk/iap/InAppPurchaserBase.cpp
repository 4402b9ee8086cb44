/*
 * Turns an item or a product id, with or without metadata, into a purchase request and hands it to
 * the virtual Purchase overload, where the actual buying is done.
 */
#include "sdk/iap/InAppPurchaserBase.h"

#include "sdk/iap/PurchaseRequest.h"

namespace iap {

sdk::Task<> InAppPurchaserBase::Purchase(std::shared_ptr<PurchasableItem> item)
{
    return Purchase(std::move(item), std::nullopt);
}

sdk::Task<> InAppPurchaserBase::Purchase(std::shared_ptr<PurchasableItem> item, std::optional<sdk::JsonObject> metadata)
{
    const std::shared_ptr<PurchaseRequest> request =
        PurchaseRequest::CreateRequest(item->ProductId, std::move(metadata));
    // The item is moved only after its ProductId was read for the request.
    request->PurchasableItem = std::move(item);
    return Purchase(request);
}

sdk::Task<> InAppPurchaserBase::Purchase(const std::string& productId)
{
    return Purchase(productId, std::nullopt);
}

sdk::Task<> InAppPurchaserBase::Purchase(const std::string& productId, std::optional<sdk::JsonObject> metadata)
{
    const std::shared_ptr<PurchaseRequest> request = PurchaseRequest::CreateRequest(productId, std::move(metadata));
    // The id is not required to be in the current view; the request goes on either way.
    request->PurchasableItem = PurchasableItemsByProductId().valueOr(productId);
    return Purchase(request);
}

} // namespace iap
