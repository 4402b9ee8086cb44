/*
 * Holds fixed strings and nothing else: keys that `StoreFrontListener` looks up in a report's
 * JSON, and message names under which its `describe` binds the handlers. They have to match the
 * plug-ins' spelling letter by letter, because a changed value makes a field read as missing or
 * leaves a message without its handler.
 */
#pragma once

namespace economy {

/// The keys and message names of the billing plug-ins' reports to the object "StoreFrontListener".
struct StoreFrontConstants {
    static constexpr const char* ITEM_SKU = "itemSku";
    // Ties a payment's reports together: the entry queued at initiation is looked up by this id
    // when the outcome arrives.
    static constexpr const char* REQUEST_ID = "requestId";
    static constexpr const char* VARIANT_CODE = "variantCode";
    static constexpr const char* ADDITIONAL_PROPERTIES = "additionalProperties";
    static constexpr const char* STORE_FRONT_TYPE = "storeFrontType";
    static constexpr const char* STORE_FRONT_LIB_VERSION = "storeFrontLibVersion";
    static constexpr const char* PURCHASE_TOKEN = "purchaseToken";
    static constexpr const char* USER_ID = "userId";
    static constexpr const char* DATE = "date";
    static constexpr const char* SIGNED_DATA = "signedData";
    static constexpr const char* SIGNATURE = "signature";
    static constexpr const char* NOTIFICATION_ID = "notificationId";
    static constexpr const char* TRANSACTION_ID = "transactionId";
    // The value has two shapes: a list of objects from "AppleStoreFront" and "Windows8StoreFront",
    // but a text holding a JSON object keyed by SKU from "GoogleStoreFront" and
    // "AmazonStoreFront".
    static constexpr const char* ITEM_SKUS = "itemSkus";
    static constexpr const char* ITEM_LOCALIZED_NAME = "localizedName";
    static constexpr const char* ITEM_LOCALIZED_DESCRIPTION = "localizedDescription";
    // A finished price text, read for the Google and Amazon types; for the Apple and Windows 8
    // types the amount and currency code below are read instead.
    static constexpr const char* ITEM_LOCALIZED_PRICE = "localizedPrice";
    static constexpr const char* ITEM_LOCALIZED_PRICE_AMOUNT = "localizedPriceAmount";
    static constexpr const char* ITEM_LOCALIZED_PRICE_CURRENCY_CODE = "localizedPriceCurrencyCode";
    static constexpr const char* RECEIPT_DATA = "receiptData";
    static constexpr const char* ERROR_CODE = "errorCode";
    static constexpr const char* ERROR_MESSAGE = "errorMessage";
    // Read from the error report and used again, like the purchase phase, as a key of the details
    // handed to the game.
    static constexpr const char* TIME_ELAPSED = "timeElapsed";
    static constexpr const char* PURCHASE_PHASE = "purchasePhase";
    static constexpr const char* PLAYER_CAN_MAKE_PAYMENTS = "playerCanMakePayments";
    static constexpr const char* PURCHASE_PENDING_APPROVAL = "purchasePendingApproval";
    static constexpr const char* ON_PURCHASE_INITIATED = "OnPurchaseInitiated";
    static constexpr const char* ON_PURCHASE_CANCELLED = "OnPurchaseCancelled";
    static constexpr const char* ON_PURCHASE_ERROR = "OnPurchaseError";
    static constexpr const char* ON_PURCHASE_SUCCESS = "OnPurchaseSuccess";
    static constexpr const char* ON_PURCHASE_RESTORE_INITIATED = "OnPurchaseRestoreInitiated";
    static constexpr const char* ON_PURCHASE_RESTORE_COMPLETED = "OnPurchaseRestoreCompleted";
    static constexpr const char* ON_PURCHASE_RESTORE_ERROR = "OnPurchaseRestoreError";
    static constexpr const char* ON_ITEM_INFO_FETCH_COMPLETED = "OnItemInfoFetchCompleted";
    static constexpr const char* ERROR = "errors";
    static constexpr const char* EVENT_TYPE = "event_type";
    static constexpr const char* TRACKING_ID = "tracking_id";
    static constexpr const char* STOREFRONT_ID = "storefront_id";
    static constexpr const char* XDATA = "xdata";
};

} // namespace economy
