#pragma once

#include "platform/base/DateTime.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/json/JsonValue.h"

namespace iap {

/// One purchase that the game asked for and whose answer has not been handled yet. It outlives the run, so that a
/// store's late answer still finds its item and metadata.
class PurchaseRequest {
public:
    static constexpr int REQUEST_EXPIRATION_IN_DAYS = 10;

    /// A new id, now as its start, and an empty metadata map when none is given.
    static std::shared_ptr<PurchaseRequest> CreateRequest(
        std::string productId, std::optional<sdk::JsonObject> metadata = {});

    /// Exactly ten days old is not yet expired.
    bool HasExpired() const;

    bool operator==(const PurchaseRequest& other) const { return RequestId == other.RequestId; }
    std::string ToString() const;

    const platform::TimeSpan Expires = platform::TimeSpan::fromDays(REQUEST_EXPIRATION_IN_DAYS);
    std::string RequestId;
    PurchasableItemPtr PurchasableItem;
    std::string ProductId;
    sdk::JsonObject Metadata;
    /// In UTC; the file holds it in the device's local time.
    platform::DateTime StartTime;
    bool Failed = false;
};

using PurchaseRequestPtr = std::shared_ptr<PurchaseRequest>;

} // namespace iap

template <>
struct std::hash<iap::PurchaseRequest> {
    size_t operator()(const iap::PurchaseRequest& request) const { return std::hash<std::string>()(request.RequestId); }
};
