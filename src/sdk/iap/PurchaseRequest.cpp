/*
 * Creates purchase requests with a fresh id and tells by their age whether they have expired.
 */
#include "sdk/iap/PurchaseRequest.h"

#include "platform/base/SecureRandom.h"
#include "sdk/util/TimeUtil.h"

namespace iap {

std::shared_ptr<PurchaseRequest> PurchaseRequest::CreateRequest(
    std::string productId, std::optional<sdk::JsonObject> metadata)
{
    auto request = std::make_shared<PurchaseRequest>();
    request->RequestId = platform::newGuid();
    request->ProductId = std::move(productId);
    request->Metadata = metadata.value_or(sdk::JsonObject());
    request->StartTime = sdk::TimeUtil::CurrentDateTime();
    return request;
}

// Measured against the clock at each call, so a request held in memory expires without being
// touched. At ten days and one second it has expired.
bool PurchaseRequest::HasExpired() const
{
    return sdk::TimeUtil::CurrentDateTime() - StartTime > Expires;
}

std::string PurchaseRequest::ToString() const
{
    return "[PurchaseRequest: RequestId=" + RequestId + ", ProductId=" + ProductId
        + ", Failed=" + (Failed ? "True" : "False") + "]";
}

} // namespace iap
