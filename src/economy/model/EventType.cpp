/*
 * Turns the two event enums into the texts that tracking events carry: a table lookup for the
 * type, one comparison for the classification.
 */
#include "economy/model/EventType.h"

namespace economy {

std::string EventTypeMethods::GetString(EventType eventType)
{
    // Indexed by the enum's number, so the order must follow the enumerators: ScreenSucceeded is 5
    // and finds "screen_succeeded".
    static constexpr const char* texts[] = {"unknown", "screen_on", "screen_off", "screen_rejected",
        "screen_timed_out_or_failed", "screen_succeeded", "payment_initiated", "payment_initiate_failed",
        "payment_failed", "payment_pending_approval", "payment_failed_transiently", "payment_cancelled",
        "payment_completed", "purchase_succeeded", "purchase_rejected", "create_purchase_failed_transiently",
        "finish_purchase_succeeded", "finish_purchase_failed_transiently", "handle_purchase_timedout_transiently"};
    const int value = static_cast<int>(eventType);
    // A number cast from outside the table, such as -1 or 19, gives "unknown".
    return value >= 0 && value < static_cast<int>(std::size(texts)) ? texts[value] : "unknown";
}

std::string EventClassificationMethods::GetString(EventClassification classification)
{
    return classification == EventClassification::PurchaseTracking ? "purchase_tracking" : "unknown";
}

} // namespace economy
