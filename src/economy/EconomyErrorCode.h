#pragma once

namespace economy {

/// Why an economy library call failed.
enum class EconomyErrorCode {
    None = 0,
    PurchaseRejected = 10,
    InsufficientCurrency = 11,
    InsufficientGoods = 12,
    InvalidRevertCheckpointError = 13,
    LocalStorageStartupError = 20,
    LocalStorageAccessError = 21,
    ParseError = 30,
    ServerCommunicationError = 31,
    ServerRejectedRequest = 32,
    ServerScriptLoadingError = 33,
    InvalidItemSku = 40,
    FailedToRestore = 41,
    BillingNotSupported = 42,
    DeveloperError = 43,
    PrepareIncentiveError = 44,
    ApplyIncentiveError = 45,
    InvalidCouponCodeError = 46,
    AlreadyUsedCouponCodeError = 47,
    UnknownError = 50,
    FetchCustomAttributesError = 60,
    StoreCustomAttributesError = 61,
    ClienInvalid = 70,
    PaymentInvalid = 71,
    PaymentNotAllowed = 72,
    StoreProductNotAvailable = 73,
    PlayerCannotMakePayments = 74,
};

/// The store that the library's real-money purchases go through.
enum class PurchaseProcessingMode { None = 0, GooglePlayStore = 1 };

/// Which of the economy service's test environments the library talks to.
enum class TestEnvironment { None = 0, Smoke = 1 };

} // namespace economy
