#pragma once

#include "platform/base/DateTime.h"
#include "sdk/iap/CatalogProduct.h"
#include "sdk/tasks/Task.h"
#include "sdk/util/Result.h"

namespace sdk {
class WebResult;
}

namespace iap {

enum class FetchCatalogProductsError : int32_t {
    RequestFailed = -2100,
    EmptyResponse = -2110,
    InvalidResponse = -2120,
    InvalidDigest = -2130,
    NoProducts = -2140,
};
ENUM_NAMES(FetchCatalogProductsError, RequestFailed, EmptyResponse, InvalidResponse, InvalidDigest, NoProducts);

/// The products of a verified catalog, and when the back end made it.
class FetchCatalogProductsResult : public sdk::Result<FetchCatalogProductsError> {
public:
    FetchCatalogProductsResult(platform::List<CatalogProduct> products, platform::DateTime timestamp)
        : CatalogProducts(std::move(products))
        , CatalogTimestamp(timestamp)
    {
    }
    explicit FetchCatalogProductsResult(FetchCatalogProductsError error = FetchCatalogProductsError::RequestFailed)
        : Result(error, {})
    {
    }

    platform::List<CatalogProduct> CatalogProducts;
    platform::DateTime CatalogTimestamp;
};

/// Where the products on sale come from.
class CatalogServiceBase {
public:
    virtual ~CatalogServiceBase() = default;

    virtual sdk::Task<FetchCatalogProductsResult> FetchProducts() = 0;
    /// For the catalog that ships with the app, which came from no request.
    virtual FetchCatalogProductsResult ParseProducts(const std::string& strResponse);
    /// Throws a NotSupportedException: a service that can fetch must say how it parses.
    virtual FetchCatalogProductsResult ParseProducts(const std::string& strResponse, const sdk::WebResult* result);
};

} // namespace iap
