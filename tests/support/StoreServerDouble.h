#pragma once

#include "platform/base/DataNode.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"

#include <cmath>
#include <string>

namespace casino {

/// The store's server for tests that run the device's store without a stand-in: it records each purchase that the
/// store takes under an order of its own, and signs every record alike, since nothing checks it there.
class StoreServerDouble {
public:
    static constexpr const char* signature = "c2lnbmVkIGJ5IHRoZSBzdG9yZQ==";

    StoreServerDouble()
    {
        platform::WebRequest::setInterceptor([this](platform::WebRequest& request) { answer(request); });
    }
    ~StoreServerDouble() { platform::WebRequest::setInterceptor(nullptr); }
    StoreServerDouble(const StoreServerDouble&) = delete;
    StoreServerDouble& operator=(const StoreServerDouble&) = delete;

    int orders = 0;
    /// The store cannot reach its server.
    bool isDown = false;

private:
    void answer(platform::WebRequest& request)
    {
        if (!request.url().ends_with("/gateway/store/purchases"))
            return;
        if (isDown)
            return request.fail("Network is unreachable");
        const std::string order = std::to_string(++orders);
        const std::string record = platform::DataNode::object(
            {
                {"orderId", "LOCAL." + order},
                {"packageName", "local.store"},
                {"productId", platform::DataNode::parse(request.requestBody())["product_id"]},
                {"purchaseTime", static_cast<int64_t>(std::floor(platform::Time::unixSeconds() * 1000))},
                {"purchaseState", 0},
                {"purchaseToken", "token-" + order},
                {"developerPayload", ""},
            })
                                       .toText();
        request.answer(platform::DataNode::object({{"purchase_data", record}, {"signature", signature}}).toText());
    }
};

} // namespace casino
