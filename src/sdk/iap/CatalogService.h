#pragma once

#include "platform/base/TimeSpan.h"
#include "sdk/iap/CatalogServiceBase.h"

#include <memory>

namespace sdk {
class IWebClient;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

struct InAppPurchaseSettings;

/// Downloads the payments back end's catalog of products and accepts it only when its digest proves that it was made
/// with our shared key. Made with std::make_shared.
class CatalogService : public CatalogServiceBase, public std::enable_shared_from_this<CatalogService> {
public:
    static constexpr int MaxRetries = 3;

    CatalogService(std::shared_ptr<sdk::IWebClient> webClient, std::string url, platform::TimeSpan timeout,
        std::string sharedKey, std::shared_ptr<sdk::remotelog::ILogService> logService,
        std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings);

    sdk::Task<FetchCatalogProductsResult> FetchProducts() override;
    using CatalogServiceBase::ParseProducts;
    FetchCatalogProductsResult ParseProducts(const std::string& strResponse, const sdk::WebResult* result) override;

    /// The digest that the back end writes beside a catalog: HMAC-SHA256 of its text, in hexadecimal.
    static std::string digestOf(std::string_view catalogText, std::string_view sharedKey);

private:
    sdk::Task<sdk::WebResult> CreateRequestAndSend();
    sdk::Task<sdk::WebResult> sendRequest();
    sdk::Task<sdk::WebResult> retryTimeOuts();
    bool VerifyCatalog(const std::string& catalogText, const std::string& digest) const;
    void reportFailure(const std::string& level, sdk::StringMap entry) const;

    std::shared_ptr<sdk::IWebClient> webClient;
    std::shared_ptr<sdk::remotelog::ILogService> logService;
    std::shared_ptr<const InAppPurchaseSettings> inAppPurchaseSettings;
    std::string url;
    platform::TimeSpan timeout;
    std::string sharedKey;
};

} // namespace iap
