/*
 * Defines the enumerations shared by the purchase code, each followed by a list of its names that
 * turns values into text. A number has meaning only together with its enum: -2000 is
 * ProductsNotFound in InAppPurchaseStatus but FetchingProductsAlreadyInProgress in
 * FetchProductsError.
 */
#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace iap {

// Error codes are negative and grouped by thousands, so a code alone tells the step that failed.

enum class Environment : int32_t { Development = 0, Staging = 1, Smoke = 2, Production = 3 };
ENUM_NAMES(Environment, Development, Staging, Smoke, Production);

// Unknown is not zero, so a zero-initialized value reads as IOS; set Unknown explicitly.
enum class OS : int32_t { IOS = 0, Android = 1, Web = 2, Windows = 3, Unknown = 4 };
ENUM_NAMES(OS, IOS, Android, Web, Windows, Unknown);

enum class Store : int32_t {
    Apple = 0,
    GooglePlay = 1,
    Amazon = 2,
    Facebook = 3,
    Microsoft = 4,
    Simulator = 5,
    Unknown = 6
};
ENUM_NAMES(Store, Apple, GooglePlay, Amazon, Facebook, Microsoft, Simulator, Unknown);

// The numbers do not match Store: Amazon is 1 here and 2 there, so convert by name and never by
// cast.
enum class AndroidStore : int32_t { GooglePlay = 0, Amazon = 1 };
ENUM_NAMES(AndroidStore, GooglePlay, Amazon);

enum class FormFactor : int32_t { Phone = 0, Tablet = 1, Universal = 2, Unknown = 3 };
ENUM_NAMES(FormFactor, Phone, Tablet, Universal, Unknown);

// Compare with Success and not with the sign: Failed is 2 and Unknown is 0, although neither means
// success. Unknown is the default in the event arguments.
enum class InAppPurchaseStatus : int32_t {
    Unknown = 0,
    Success = 1,
    Failed = 2,
    InitializationError = -1000,
    ProductsNotFound = -2000,
    PurchasableItemNotFound = -2100,
    GetStoreProductFailure = -3000,
    ReceiptValidationError = -4000,
    PurchaseError = -5000,
};
// The facade sends these names to tracking, so renaming an enumerator changes the reported text.
ENUM_NAMES(InAppPurchaseStatus, Unknown, Success, Failed, InitializationError, ProductsNotFound,
    PurchasableItemNotFound, GetStoreProductFailure, ReceiptValidationError, PurchaseError);

enum class InitializationError : int32_t {
    NullSession = -1100,
    StoreInitializationFailed = -1200,
    FetchProductsFailed = -1300,
};
ENUM_NAMES(InitializationError, NullSession, StoreInitializationFailed, FetchProductsFailed);

// Initialize and GetProducts translate these into InAppPurchaseStatus, and they do so differently;
// a new value needs a case in both.
enum class FetchProductsError : int32_t {
    NotInitialized = -1000,
    FetchingProductsAlreadyInProgress = -2000,
    FetchCatalogFailed = -2100,
    FetchStoreProductsFailed = -2200,
};
ENUM_NAMES(FetchProductsError, NotInitialized, FetchingProductsAlreadyInProgress, FetchCatalogFailed,
    FetchStoreProductsFailed);

/// How the catalog download retries.
enum class CatalogRetryHelper : int32_t { RetryThreeTimesWithNoDelay = 0, IndefiniteRetriesWithDelay = 1 };
ENUM_NAMES(CatalogRetryHelper, RetryThreeTimesWithNoDelay, IndefiniteRetriesWithDelay);

} // namespace iap
