#pragma once

#include "platform/base/EnumNames.h"

namespace economy {

/// Why an economy library call failed. Its name is its text.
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
ENUM_NAMES(EconomyErrorCode, None, PurchaseRejected, InsufficientCurrency, InsufficientGoods,
    InvalidRevertCheckpointError, LocalStorageStartupError, LocalStorageAccessError, ParseError,
    ServerCommunicationError, ServerRejectedRequest, ServerScriptLoadingError, InvalidItemSku, FailedToRestore,
    BillingNotSupported, DeveloperError, PrepareIncentiveError, ApplyIncentiveError, InvalidCouponCodeError,
    AlreadyUsedCouponCodeError, UnknownError, FetchCustomAttributesError, StoreCustomAttributesError, ClienInvalid,
    PaymentInvalid, PaymentNotAllowed, StoreProductNotAvailable, PlayerCannotMakePayments);

/// How the library reaches the economy service: plain REST calls, or the maker's gateway.
enum class NetworkMode { Http = 0, Velk = 1 };
ENUM_NAMES(NetworkMode, Http, Velk);

/// The social network of a player.
enum class Snid {
    None = 0,
    Facebook = 1,
    Twitter = 17,
    Qorvex = 18,
    Brv = 22,
    Anonymous = 24,
    Yammerly = 31,
    QorvexLive = 104,
    Kakao = 105,
    Cn360 = 106,
};
ENUM_NAMES(Snid, None, Facebook, Twitter, Qorvex, Brv, Anonymous, Yammerly, QorvexLive, Kakao, Cn360);

/// Which of the economy service's environments the library talks to.
enum class TestEnvironment {
    None = 0,
    Smoke = 1,
    Staging = 2,
    StagingHttpDirect = 3,
    Development = 4,
    StagingHybrid = 5,
    SmokeHybrid = 6,
};
ENUM_NAMES(TestEnvironment, None, Smoke, Staging, StagingHttpDirect, Development, StagingHybrid, SmokeHybrid);

/// The store that the library's real-money purchases go through.
enum class PurchaseProcessingMode {
    None = 0,
    GooglePlayStore = 1,
    AmazonAppStore = 2,
    AppleAppStore = 3,
    WebPayments = 4,
    Cn360 = 5,
    Simulated = 6,
    Windows8Store = 7,
};
ENUM_NAMES(PurchaseProcessingMode, None, GooglePlayStore, AmazonAppStore, AppleAppStore, WebPayments, Cn360, Simulated,
    Windows8Store);

} // namespace economy
