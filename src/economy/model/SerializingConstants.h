/*
 * Holds the key and tag texts with which the record classes write their dictionaries and read them
 * back. PlayerMessage and the purchase classes take their keys from here in both directions, which
 * keeps writer and reader on one spelling. Renaming a constant touches only code, but changing its
 * text cuts the reader off from data stored under the old one. Camel case and snake case are
 * mixed, so the spelling of a key cannot be inferred from its neighbours. The strings are inline
 * variables, so many source files can include the header and still share one definition.
 */
#pragma once

#include <string>

namespace economy {

/// The keys of the library's own stored forms: record dictionaries, the stored wrapper of each local file, the user
/// account and the purchase tracking events. The texts are the stored format and are matched exactly.
struct SerializingConstants {
    // The key that holds a purchase's kind tag. Purchase::FromDictionary looks at it before
    // anything else to choose the class to read.
    static inline const std::string CLASS{"class"};
    static inline const std::string ITEM{"item"};
    static inline const std::string CAMPAIGN{"campaign"};
    static inline const std::string CATEGORY{"category"};
    static inline const std::string EXPERIMENT{"experiment"};
    static inline const std::string COHORT{"cohort"};
    static inline const std::string CATALOG{"catalog"};
    static inline const std::string TRANSACTION_RECORD{"transactionRecord"};
    static inline const std::string ACCOUNT_ADJUSTMENT_RECORD{"accountAdjustmentRecord"};
    static inline const std::string PURCHASE{"purchase"};
    // A value stored under the class key, not a key of its own. If this text no longer matched
    // stored data, those purchases would be read as virtual ones and their receipt fields would be
    // ignored.
    static inline const std::string REAL_MONEY_PURCHASE{"realMoneyPurchase"};
    // Also a value for the class key. Purchase::FromDictionary does not compare against it, since
    // whatever is not the real-money tag is read as virtual.
    static inline const std::string VIRTUAL_PURCHASE{"virtualPurchase"};
    static inline const std::string PRICE{"price"};
    // Catalog, categories, campaigns, cohorts and currencies
    static inline const std::string CAMPAIGNS{"campaigns"};
    static inline const std::string CATEGORIES{"categories"};
    static inline const std::string EXPERIMENTS{"experiments"};
    static inline const std::string ORIGINAL_ITEMS{"originalItems"};
    static inline const std::string OVERRIDE_ITEMS{"overrideItems"};
    // Holds the identifier of a player message. Purchases keep the item's code under itemCode
    // instead.
    static inline const std::string CODE{"code"};
    static inline const std::string NAME{"name"};
    static inline const std::string DESCRIPTION{"description"};
    // In a real-money purchase this is the purchase's own extra data, while the item's sits beside
    // it under itemXData. Swapping the two keys on one side would exchange the maps without any
    // error.
    static inline const std::string XDATA{"xData"};
    static inline const std::string EXPIRES_AT{"expiresAt"};
    static inline const std::string RELEASES_AT{"releasesAt"};
    // Snake case, unlike releasesAt just above.
    static inline const std::string SINGULAR_NAME{"singular_name"};
    static inline const std::string PLURAL_NAME{"plural_name"};

    // Items, goods and prices
    static inline const std::string STEREOTYPE{"stereotype"};
    // Purchases do not use this key; their SKU is stored under itemSku.
    static inline const std::string SKU{"sku"};
    static inline const std::string ORIGINAL_SKU{"originalSku"};
    static inline const std::string LOCALIZED_PRICE{"localizedPrice"};
    static inline const std::string ORIGINAL_PRICE{"originalPrice"};
    static inline const std::string ORIGINAL_LOCALIZED_PRICE{"originalLocalizedPrice"};
    static inline const std::string ORIGINAL{"original"};
    static inline const std::string REAL_PURCHASE_REQUIRED{"realPurchaseRequired"};
    static inline const std::string VIRTUAL_PURCHASE_REQUIRED{"virtualPurchaseRequired"};
    static inline const std::string REAL_PURCHASE_AVAILABLE{"realPurchaseAvailable"};
    static inline const std::string VIRTUAL_PURCHASE_AVAILABLE{"virtualPurchaseAvailable"};
    static inline const std::string CATEGORY_CODE{"categoryCode"};
    static inline const std::string CAMPAIGN_CODE{"campaignCode"};
    // Purchases store the variant under itemVariantCode, so the two keys are not interchangeable.
    static inline const std::string VARIANT_CODE{"variantCode"};
    static inline const std::string VARIANT_NAME{"variantName"};
    static inline const std::string VARIANT_DESCRIPTION{"variantDescription"};
    static inline const std::string TAGS{"tags"};
    static inline const std::string ADJUSTMENTS{"adjustments"};
    static inline const std::string ORIGINAL_ADJUSTMENTS{"originalAdjustments"};
    static inline const std::string VIRTUAL_PRICES{"virtualPrices"};
    static inline const std::string ORIGINAL_VIRTUAL_PRICES{"originalVirtualPrices"};
    static inline const std::string FREE{"free"};
    static inline const std::string DELETED{"deleted"};
    static inline const std::string UPDATED_AT{"updatedAt"};
    static inline const std::string PRIORITY{"priority"};
    static inline const std::string PRICE_FROM_PAYMENT_SOURCE{"priceFromPaymentSource"};
    static inline const std::string ORIGINAL_PRICE_FROM_PAYMENT_SOURCE{"originalPriceFromPaymentSource"};
    static inline const std::string VALUE{"value"};
    static inline const std::string CURRENCY_CODE{"currencyCode"};
    static inline const std::string REAL_MONEY{"realMoney"};
    static inline const std::string DISPLAY_PRICE{"displayPrice"};
    // In a player message the value is the enum's name, such as SendMessage, and is read back by
    // that name.
    static inline const std::string TYPE{"type"};
    static inline const std::string DURABLE{"durable"};

    // Experiments and variants
    static inline const std::string VARIANTS_COUNT{"variantsCount"};
    static inline const std::string ACTIVE_VARIANT_NUMBER{"activeVariantNumber"};
    static inline const std::string VARIANTS{"variants"};
    static inline const std::string NUMBER{"number"};
    static inline const std::string ACTIVE_VARIANT{"activeVariant"};

    // Transaction records and account adjustments
    static inline const std::string TRANSACTION_IDENTIFIER{"transactionIdentifier"};
    // Player messages store their date here as ISO 8601 text; purchases keep the same form under
    // timestamp.
    static inline const std::string DATE{"date"};
    static inline const std::string STATUS{"status"};
    static inline const std::string ADJUSTMENT_RECORDS{"adjustmentRecords"};
    static inline const std::string REASON{"reason"};
    static inline const std::string CHECKPOINT{"checkpoint"};
    static inline const std::string TRACK{"track"};
    // The receiver keys are in camel case, whereas the sender keys of player messages are in snake
    // case.
    static inline const std::string RECEIVER_SNID{"receiverSnid"};
    static inline const std::string RECEIVER_QID{"receiverQid"};
    static inline const std::string TRANSFER{"transfer"};
    // Listed with the transaction records but written by player messages as well, so a change here
    // reaches both. It stays in camel case although the other compound keys of a message are in
    // snake case.
    static inline const std::string ECONOMY_DIGEST{"economyDigest"};
    static inline const std::string ACCOUNT_ADJUSTMENT_RECORD_TYPE{"accountAdjustmentRecordType"};
    static inline const std::string AMOUNT{"amount"};
    static inline const std::string DURATION{"duration"};

    // Purchases
    static inline const std::string ITEM_CODE{"itemCode"};
    static inline const std::string ITEM_VARIANT_CODE{"itemVariantCode"};
    static inline const std::string ITEM_NAME{"itemName"};
    static inline const std::string ITEM_DESCRIPTION{"itemDescription"};
    // Purchases write this number limited to the 32-bit range.
    static inline const std::string QUANTITY{"quantity"};
    static inline const std::string TIMESTAMP{"timestamp"};
    static inline const std::string ITEM_XDATA{"itemXData"};
    static inline const std::string RESTORE{"restore"};
    static inline const std::string ITEM_SKU{"itemSku"};
    // Shared by both kinds of purchase, and written even when there is no price, with an empty
    // value.
    static inline const std::string ITEM_PRICE{"itemPrice"};
    // Of the two kinds of purchase, only the real-money one writes and reads this key.
    static inline const std::string ITEM_LOCALIZED_PRICE{"itemLocalizedPrice"};
    static inline const std::string RECEIPT_DATA{"receiptData"};
    static inline const std::string RECEIPT_SIGNATURE{"receiptSignature"};
    // The constant splits the word but the text does not: the stored key has a single capital, in
    // developerPayload.
    static inline const std::string DEVELOPER_PAY_LOAD{"developerPayload"};
    static inline const std::string NOTIFICATION_ID{"notificationId"};
    static inline const std::string RECEIPT_USER{"receiptUser"};
    static inline const std::string REQUEST_ID{"requestId"};
    static inline const std::string TRACKING_ID{"trackingId"};
    // Holds the PurchaseFinished flag. Neither the wording nor the snake case follows the field or
    // the keys around it.
    static inline const std::string CLIENT_FINISHED{"client_finished"};

    // Player messages
    static inline const std::string TITLE{"title"};
    static inline const std::string MESSAGE{"message"};
    // Stored as the network's enum name, not as a number.
    static inline const std::string SENDER_SNID{"sender_snid"};
    static inline const std::string SENDER_QID{"sender_qid"};
    static inline const std::string ACKNOWLEDGED{"acknowledged"};
    // Left out of the map when the message has no currency list, so a reader must expect the key
    // to be missing.
    static inline const std::string CURRENCY_ADJUSTMENTS{"currency_adjustments"};
    // Follows the same rule for the good list, independently of the currency one: a message may
    // carry either, both or neither.
    static inline const std::string GOOD_ADJUSTMENTS{"good_adjustments"};

    // Stored wrapper and user account
    static inline const std::string JSON_DATA{"jsonData"};
    static inline const std::string CHECKSUM{"checksum"};
    static inline const std::string CATALOG_TIMESTAMP{"catalogTimestamp"};
    static inline const std::string GOODS_TIMESTAMP{"goodsTimestamp"};
    static inline const std::string LOGIN_IDENTIFICATION{"loginIdentification"};
    static inline const std::string LANGUAGE_INFO{"languageInfo"};
    static inline const std::string SERVER_TIME{"serverTime"};

    // Purchase tracking events
    static inline const std::string EVENT_TYPE{"event_type"};
    // The constant has an event prefix but the text has none, unlike event_type and event_id.
    static inline const std::string EVENT_CLASSIFICATION{"classification"};
    static inline const std::string EVENT_IDENTIFIER{"event_id"};
    // Differs from the records' xData by its spelling alone; as lookups are exact, neither key
    // finds the other's data.
    static inline const std::string EVENT_XDATA{"x_data"};
    static inline const std::string EVENT_CREATION_TIME{"creation_time"};

    // Named for the stored forms, written by no record
    static inline const std::string VIRTUAL_ADJUSTMENTS{"virtualAdjustments"};
    // Not the same key as timestamp, under which purchases store their time.
    static inline const std::string TIMESTAMP_VALUE{"timestampValue"};
    static inline const std::string LOGIN_IDENTIFICATION_VALUE{"loginIdentificationValue"};
};

} // namespace economy
