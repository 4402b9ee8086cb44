#pragma once

#include "sdk/iap/InAppPurchaseEnums.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/TransactionHistory.h"
#include "sdk/util/Result.h"

namespace iap {

/// The items that a product fetch found, and the store ids that it did not.
class FetchProductsResult : public sdk::Result<FetchProductsError> {
public:
    explicit FetchProductsResult(iap::PurchasableItems items = {}, platform::List<std::string> invalidProductIds = {})
        : PurchasableItems(std::move(items))
        , InvalidProductIds(std::move(invalidProductIds))
    {
    }
    FetchProductsResult(FetchProductsError error, sdk::ErrorMessage message, sdk::ErrorInfoPtr innerError = {},
        sdk::ExceptionPtr exception = {})
        : Result(error, std::move(message), std::move(innerError), std::move(exception))
    {
    }

    iap::PurchasableItems PurchasableItems;
    platform::List<std::string> InvalidProductIds;
};

/// The library's start-up; a failure still carries what the product fetch found.
class InitializationResult : public sdk::Result<InitializationError> {
public:
    explicit InitializationResult(iap::FetchProductsResult fetchResult = iap::FetchProductsResult())
        : FetchProductsResult(std::move(fetchResult))
    {
    }
    InitializationResult(InitializationError error, iap::FetchProductsResult fetchResult)
        : Result(error, {})
        , FetchProductsResult(std::move(fetchResult))
    {
    }

    iap::FetchProductsResult FetchProductsResult;
};

class FetchTransactionHistoryResult : public sdk::Result<> {
public:
    explicit FetchTransactionHistoryResult(platform::List<TransactionHistory> history = {})
        : TransactionsHistory(std::move(history))
    {
    }
    explicit FetchTransactionHistoryResult(sdk::ErrorInfoPtr errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    platform::List<TransactionHistory> TransactionsHistory;
};

} // namespace iap
