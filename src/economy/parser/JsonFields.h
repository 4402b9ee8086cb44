/*
 * Holds the key texts in one place, so that the code writing a map and the code reading it cannot
 * drift apart in spelling. The strings are inline statics, so the header can be included in many
 * source files and still give one object per key. Several constants carry the same text under
 * different names, one for each block of data they are used with. Others have a name that differs
 * from their text, so search for both before changing or adding a key. PurchaseTrackingEvent takes
 * the keys of its inner map from here, while TransactionRecord takes those of its saved form from
 * SerializingConstants.
 */
#pragma once

#include <string>

namespace economy {

/// The economy service's keys: its replies, the bodies of requests to it, its game config and the purchase data that
/// the store fronts and the purchase tracking events pass on. The texts are the protocol and are matched exactly.
struct JsonFields {
    // Catalog reply
    static inline const std::string CATEGORIES{"categories"};
    static inline const std::string CAMPAIGNS{"campaigns"};
    static inline const std::string EXPERIMENTS{"experiments"};
    static inline const std::string ORIGINAL_ITEMS{"original_items"};
    static inline const std::string OVERRIDE_ITEMS{"override_items"};
    static inline const std::string LAST_ITEMS_TIMESTAMP{"last_items_timestamp"};
    // The text says items where the name says catalog; FORCE_UPDATE_GOODS below is its counterpart
    // for goods.
    static inline const std::string FORCE_UPDATE_CATALOG{"force_update_items"};

    // Category, campaign and item fields
    static inline const std::string ITEM_CODE{"item_code"};
    // Same text as PROCESSOR_SKU further down. The purchase tracking events use ITEM_SKU instead,
    // whose text is different.
    static inline const std::string SKU{"processor_sku"};
    // The keys named ORIGINAL_ for SKU, prices and adjustments are the plain key's text with
    // "original_" in front, for example "original_" + "processor_sku". A renamed plain key needs
    // its partner renamed too.
    static inline const std::string ORIGINAL_SKU{"original_processor_sku"};
    static inline const std::string STEREOTYPE{"stereotype"};
    static inline const std::string NAME{"name"};
    static inline const std::string DESC{"description"};
    // The same text serves items, experiments and experiment variants through three constants.
    // They are told apart by the map they sit in, so two of them cannot be used in one map without
    // overwriting each other.
    static inline const std::string XDATA{"x_data"};
    static inline const std::string CAMPAIGN_CODE{"campaign_code"};
    static inline const std::string CATEGORY_CODE{"category_code"};
    static inline const std::string VARIANT_CODE{"variant_code"};
    static inline const std::string VARIANT_NAME{"variant_name"};
    static inline const std::string VARIANT_DESCRIPTION{"variant_description"};
    static inline const std::string TAG_LIST{"tags"};
    static inline const std::string PRIORITY{"priority"};
    static inline const std::string UPDATED_AT{"updated_at"};
    static inline const std::string RELEASES_AT{"releases_at"};
    static inline const std::string EXPIRES_AT{"expires_at"};
    static inline const std::string DELETED_AT{"deleted_at"};
    static inline const std::string REAL_PURCHASE_REQUIRED{"real_purchase_required"};
    static inline const std::string REAL_PURCHASE_AVAILABLE{"real_purchase_available"};
    static inline const std::string VIRTUAL_PURCHASE_REQUIRED{"virtual_purchase_required"};
    static inline const std::string VIRTUAL_PURCHASE_AVAILABLE{"virtual_purchase_available"};
    // This key and PRICE_CURRENCY have the same texts as UNIT_PRICE_AMOUNT and UNIT_PRICE_CURRENCY
    // in the purchase section.
    static inline const std::string PRICE_AMOUNT{"unit_price_amount"};
    static inline const std::string PRICE_CURRENCY{"unit_price_currency_code"};
    static inline const std::string ORIGINAL_PRICE_AMOUNT{"original_unit_price_amount"};
    static inline const std::string ORIGINAL_PRICE_CURRENCY{"original_unit_price_currency_code"};
    // This key and LOCALIZED_PRICE_CURRENCY repeat the texts of LOCALIZED_UNIT_PRICE_AMOUNT and
    // LOCALIZED_UNIT_PRICE_CURRENCY. The purchase tracking events use the latter currency key.
    static inline const std::string LOCALIZED_PRICE_AMOUNT{"localized_unit_price_amount"};
    static inline const std::string LOCALIZED_PRICE_CURRENCY{"localized_unit_price_currency_code"};
    static inline const std::string ORIGINAL_LOCALIZED_PRICE_AMOUNT{"original_localized_unit_price_amount"};
    static inline const std::string ORIGINAL_LOCALIZED_PRICE_CURRENCY{"original_localized_unit_price_currency_code"};
    static inline const std::string FREE{"free"};
    static inline const std::string VIRTUAL_PRICES{"virtual_prices"};
    static inline const std::string ORIGINAL_VIRTUAL_PRICES{"original_virtual_prices"};
    static inline const std::string ORIGINAL_VIRTUAL_CURRENCY_ADJUSTMENTS{"original_virtual_currency_adjustments"};
    static inline const std::string ORIGINAL_GOOD_ADJUSTMENTS{"original_good_adjustments"};
    static inline const std::string ORIGINAL_GOOD_ADJUSTMENT_EXPIRIES{"original_good_adjustment_expiries"};

    // Experiments
    static inline const std::string EXPERIMENT_VARIANTS_COUNT{"variants_count"};
    static inline const std::string EXPERIMENT_ACTIVE_VARIANT_NUMBER{"active_variant_number"};
    static inline const std::string EXPERIMENT_ACTIVE_VARIANT{"active_variant"};
    static inline const std::string EXPERIMENT_VARIANTS{"variants"};
    static inline const std::string EXPERIMENT_XDATA{"x_data"};
    // Equal to NAME, but used for a variant of an experiment.
    static inline const std::string EXPERIMENT_VARIANT_NAME{"name"};
    static inline const std::string EXPERIMENT_VARIANT_NUMBER{"number"};
    static inline const std::string EXPERIMENT_VARIANT_XDATA{"x_data"};

    // Currencies and goods
    static inline const std::string VIRTUAL_CURRENCY_CONFIG{"virtual_currency_config"};
    // The text is "codes", the plural of CODE below; the constant's name gives no hint of it.
    static inline const std::string IDENTIFIERS{"codes"};
    static inline const std::string SINGULAR_NAMES{"singular_names"};
    static inline const std::string PLURAL_NAMES{"plural_names"};
    static inline const std::string NUMBER_OF_VIRTUAL_CURRENCIES{"number_of_virtual_currencies"};
    static inline const std::string GOODS{"goods"};
    static inline const std::string GOOD_CODE{"good_code"};
    static inline const std::string GOOD_TYPE{"good_type"};
    static inline const std::string DURABLE{"durable"};
    static inline const std::string LAST_GOODS_TIMESTAMP{"last_goods_timestamp"};
    static inline const std::string FORCE_UPDATE_GOODS{"force_update_goods"};

    // Adjustment lists
    static inline const std::string VIRTUAL_CURRENCY_ADJUSTMENTS{"virtual_currency_adjustments"};
    static inline const std::string GOOD_ADJUSTMENTS{"good_adjustments"};
    static inline const std::string GOOD_ADJUSTMENT_EXPIRIES{"good_adjustment_expiries"};
    // Abbreviated, unlike QUANTITY, whose text is "quantity". The two are not interchangeable.
    static inline const std::string GOOD_ADJUSTMENTS_QUANTITY{"qty"};
    // The text carries the unit: the value is in seconds.
    static inline const std::string GOOD_ADJUSTMENTS_DURATION{"expiry_seconds"};

    // Player block
    static inline const std::string PLAYER{"player"};
    static inline const std::string BALANCE{"balance"};
    // The balance, the inventory, the inventory expiries and the game config each have a second
    // key made of their own text plus "_signature".
    static inline const std::string BALANCE_SIGNATURE{"balance_signature"};
    static inline const std::string INVENTORY{"inventory"};
    static inline const std::string INVENTORY_SIGNATURE{"inventory_signature"};
    static inline const std::string INVENTORY_EXPIRIES{"inventory_expiries"};
    static inline const std::string INVENTORY_EXPIRIES_SIGNATURE{"inventory_expiries_signature"};
    // The text has "active_" in front, which the name leaves out.
    static inline const std::string COHORTS{"active_cohorts"};
    static inline const std::string TRACK{"track"};
    static inline const std::string PLAYER_MESSAGES{"player_messages"};
    static inline const std::string TRANSACTIONS{"transactions"};

    // Transactions and the real-money purchase history
    static inline const std::string TRANSACTION{"transaction"};
    static inline const std::string TRANSACTION_IDENTIFIER{"transaction_identifier"};
    static inline const std::string VIRTUAL_TRANSACTION{"virtual_transaction"};
    static inline const std::string VIRTUAL_TRANSACTIONS{"virtual_transactions"};
    // In a tracking event this is the event's own Timestamp. mergeEvents uses it as the first
    // occurrence when the queued event has no OCCURRED_FIRST yet.
    static inline const std::string OCCURRED_AT{"occurred_at"};
    static inline const std::string REASON{"reason"};
    static inline const std::string CHECKPOINT{"checkpoint"};
    // Does not follow the plain "_signature" pattern of the player block: the text has
    // "verification" in the middle.
    static inline const std::string TRANSACTION_SIGNATURE{"transaction_verification_signature"};
    static inline const std::string ECONOMY_DIGEST{"economy_digest"};
    static inline const std::string VIRTUAL_TRANSACTION_RECEIPT{"virtual_transaction_receipt"};
    static inline const std::string RECEIVER_SNID{"receiver_snid"};
    static inline const std::string RECEIVER_QID{"receiver_qid"};
    // Also written for each purchase tracking event, where -1 can appear. A tracking event read
    // back without this key gets 1.
    static inline const std::string QUANTITY{"quantity"};
    static inline const std::string VIRTUAL_CURRENCY_PRICE_ORDINAL{"virtual_currency_price_ordinal"};
    static inline const std::string REAL{"real"};
    static inline const std::string PROCESSOR_SKU{"processor_sku"};
    static inline const std::string TOTAL_PRICE_AMOUNT{"total_price_amount"};
    static inline const std::string TOTAL_PRICE_CURRENCY_CODE{"total_price_currency_code"};
    // The word order differs between name and text: TOTAL_LOCALIZED here, "localized_total" in the
    // protocol. The same goes for the currency key below.
    static inline const std::string TOTAL_LOCALIZED_PRICE_AMOUNT{"localized_total_price_amount"};
    static inline const std::string TOTAL_LOCALIZED_PRICE_CURRENCY_CODE{"localized_total_price_currency_code"};
    static inline const std::string CLIENT_FINISHED{"client_finished"};

    // Player messages
    static inline const std::string DATE{"date"};
    static inline const std::string TYPE{"type"};
    static inline const std::string TITLE{"title"};
    static inline const std::string MESSAGE{"message"};
    // The name says sender, the text "sending_player", both here and in SENDER_SNID.
    static inline const std::string SENDER_QID{"sending_player_qid"};
    static inline const std::string SENDER_SNID{"sending_player_snid"};
    static inline const std::string GAME_CONFIG{"game_config"};
    static inline const std::string GAME_CONFIG_SIGNATURE{"game_config_signature"};
    static inline const std::string BUILD_VERSION{"build_version"};
    // Written in camel case, as is BLOB_KEY below, unlike the snake case around them. Matching is
    // exact, so "server_time" would not be found.
    static inline const std::string SERVER_TIME{"serverTime"};
    static inline const std::string SUPPRESS_VIRTUAL_TRANSACTIONS{"suppress_virtual_transactions"};
    static inline const std::string SKIP_CHECKSUMS{"skip_checksums"};
    static inline const std::string ALLOW_NEGATIVE_BALANCES{"allow_negative_balances"};
    static inline const std::string ALLOW_NEGATIVE_GOODS{"allow_negative_goods"};
    static inline const std::string BATCH_VIRTUAL_TRANSACTIONS{"batch_virtual_transactions"};
    static inline const std::string VIRTUAL_TRANSACTIONS_MAX_BATCH_SIZE{"virtual_transactions_max_batch_size"};
    static inline const std::string EVENT_SEND_INTERVAL{"event_send_interval"};
    static inline const std::string TRANSACTION_SENDER_INTERVAL{"transaction_sender_interval"};
    static inline const std::string VIRTUAL_TRANSACTIONS_QUEUE_SEND_TRIGGER{"virtual_transactions_queue_send_trigger"};
    static inline const std::string DUPLICATE_CREATE_IAP{"duplicate_create_iap"};
    static inline const std::string DUPLICATE_HANDLE_IAP{"duplicate_handle_iap"};
    // A key of its own next to SKIP_CHECKSUMS; the longer text is not a variant spelling of the
    // shorter.
    static inline const std::string SKIP_LOCAL_STORAGE_CHECKSUMS{"skip_local_storage_checksums"};
    static inline const std::string RETRY_HANDLE_IAP{"retry_handle_iap"};
    static inline const std::string TRACK_LOG_COUNT_MAX_BATCH_SIZE{"track_log_count_max_batch_size"};
    static inline const std::string TRACK_LOG_COUNT_SENDER_INTERVAL{"track_log_count_sender_interval"};
    static inline const std::string EVENTS{"events"};
    static inline const std::string REVERT_TRANSACTION{"revert_transaction"};
    static inline const std::string INCENTIVE{"incentive"};
    static inline const std::string PLAYER_COUNTERS{"player_counters"};
    static inline const std::string PREPARED{"prepared"};
    static inline const std::string BLOB_KEY{"blobKey"};
    static inline const std::string CUSTOM_ATTRIBUTES{"custom_attributes"};
    static inline const std::string COUPON_CODE{"coupon_code"};
    static inline const std::string ERROR_REASON{"error_reason"};
    // One letter away from IDENTIFIERS, whose text is "codes".
    static inline const std::string CODE{"code"};
    static inline const std::string OK{"ok"};
    static inline const std::string PERMANENT_FAILURE{"permanent_failure"};
    static inline const std::string ERROR_MESSAGE{"error_message"};
    static inline const std::string CATALOG_VERSION{"catalog_version"};
    static inline const std::string REJECT{"reject"};

    // Real-money purchase data and purchase tracking
    static inline const std::string UNIT_PRICE_AMOUNT{"unit_price_amount"};
    static inline const std::string UNIT_PRICE_CURRENCY{"unit_price_currency_code"};
    static inline const std::string LOCALIZED_UNIT_PRICE_AMOUNT{"localized_unit_price_amount"};
    static inline const std::string LOCALIZED_UNIT_PRICE_CURRENCY{"localized_unit_price_currency_code"};
    // Written by the tracking events when they carry a receipt; an absent receipt leaves the key
    // out.
    static inline const std::string RECEIPT_DATA{"receipt_data"};
    static inline const std::string RECEIPT_SIGNATURE{"receipt_signature"};
    static inline const std::string RECEIPT_USER{"receipt_user"};
    // Present in a tracking event's map only when the event was built with a screen response.
    static inline const std::string SCREEN_RESPONSE{"screen_response"};
    static inline const std::string ITEM_SKU{"item_sku"};
    // Holds a map from error text to the number of times it occurred, such as {"timeout": 2}. The
    // key is missing when there were no errors, and values that are not integers are ignored on
    // reading.
    static inline const std::string ERRORS{"errors"};
    // How many occurrences were folded into the event. It defaults to 1 when missing, and a value
    // below 1 is raised to 1, so a stored 0 reads as 1.
    static inline const std::string COUNT{"count"};
    // Together with the event type and classification this decides which queued event a new
    // occurrence is folded into, so it has to survive storage unchanged.
    static inline const std::string PURCHASE_ID{"purchase_id"};
    // This key and OCCURRED_LAST are set by merging. An event that was built without them and
    // never merged has just OCCURRED_AT.
    static inline const std::string OCCURRED_FIRST{"occurred_first"};
    static inline const std::string OCCURRED_LAST{"occurred_last"};
    static inline const std::string ITEM_VARIANT{"item_variant"};
    static inline const std::string STOREFRONT_ID{"storefront_id"};
    static inline const std::string LOCALE{"locale"};
    // Holds a list of maps, one for each account adjustment. Elements that are not maps are
    // skipped on reading.
    static inline const std::string ADJUSTMENTS{"adjustments"};

    // Named for the service, read and written by nothing here
    static inline const std::string GLOBAL_GRANT_CODE{"global_grant_code"};
    static inline const std::string QID{"qid"};
    static inline const std::string APPLIED{"applied"};
    static inline const std::string CURRENCY_ADJUSTMENTS{"currency_adjustments"};
    static inline const std::string ITEM_NAME{"item_name"};
    static inline const std::string ITEM_DESCRIPTION{"item_description"};
};

} // namespace economy
