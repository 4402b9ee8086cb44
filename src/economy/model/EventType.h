#pragma once

#include <string>

namespace economy {

/// The phase of a purchase that a tracking event reports.
enum class EventType {
    Unknown = 0,
    ScreenOn = 1,
    ScreenOff = 2,
    ScreenRejected = 3,
    ScreenTimedOutOrFailed = 4,
    ScreenSucceeded = 5,
    PaymentInitiated = 6,
    PaymentInitiateFailed = 7,
    PaymentFailed = 8,
    PaymentPendingApproval = 9,
    PaymentFailedTransiently = 10,
    PaymentCancelled = 11,
    PaymentCompleted = 12,
    PurchaseSucceeded = 13,
    PurchaseRejected = 14,
    CreatePurchaseFailedTransiently = 15,
    FinishPurchaseSucceeded = 16,
    FinishPurchaseFailedTransiently = 17,
    HandlePurchaseTimedoutTransiently = 18,
};

enum class EventClassification { Unknown = 0, PurchaseTracking = 1 };

/// The texts that tracking events carry.
class EventTypeMethods {
public:
    /// "unknown" for any value without a text.
    static std::string GetString(EventType eventType);
};

class EventClassificationMethods {
public:
    static std::string GetString(EventClassification classification);
};

} // namespace economy
