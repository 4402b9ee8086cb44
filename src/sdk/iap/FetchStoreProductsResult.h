#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/List.h"
#include "sdk/util/Result.h"

#include <memory>

namespace iap {

class StoreProduct;

enum class FetchStoreProductsError : int32_t { EmptyResponse = -2210, InvalidResponse = -2220 };
ENUM_NAMES(FetchStoreProductsError, EmptyResponse, InvalidResponse);

using StoreProductList = platform::List<std::shared_ptr<const StoreProduct>>;

/// The store's details of the products that it was asked about: those it sells, and those it reported but that lack
/// what a product needs.
class FetchStoreProductsResult : public sdk::Result<FetchStoreProductsError> {
public:
    FetchStoreProductsResult(StoreProductList storeProducts, StoreProductList invalidStoreProducts);
    FetchStoreProductsResult(FetchStoreProductsError error, sdk::ErrorMessage message = {},
        sdk::ErrorInfoPtr innerError = {}, sdk::ExceptionPtr exception = {});

    /// Reads the success flag without marking the result as examined.
    std::string ToString() const;

    /// Both are empty after a failure.
    StoreProductList StoreProducts;
    StoreProductList InvalidStoreProducts;
};

} // namespace iap
