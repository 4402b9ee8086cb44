#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/EventType.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace economy {

/// One event that the library reports to the economy service, queued on the device until it is sent.
class TrackingEvent : public std::enable_shared_from_this<TrackingEvent> {
public:
    virtual ~TrackingEvent() = default;

    virtual JsonMap ToDictionary() const = 0;
    /// Queues the event, folded into a queued one of the same kind where there is one.
    virtual void AddEventToQueue() = 0;

    /// A new identifier in upper case.
    static std::string GenerateUuid();
    /// The text without any character outside A-Z, a-z and 0-9.
    static Text RemoveNonAlphaNumeric(const Text& s);

    std::string ClassificationString() const { return EventClassificationMethods::GetString(Classification); }
    std::string EventTypeString() const { return EventTypeMethods::GetString(EventType); }

    const platform::DateTime& CreationTime() const { return creationTime; }

    economy::EventType EventType = economy::EventType::Unknown;
    Text EventIdentifier;
    /// Never null.
    JsonMap XData;
    EventClassification Classification = EventClassification::Unknown;

protected:
    TrackingEvent(economy::EventType eventType, Text eventIdentifier, JsonMap xData, EventClassification classification,
        platform::DateTime creationTime);

private:
    platform::DateTime creationTime;
};

/// One phase of one real-money purchase. Occurrences of the same phase of the same purchase fold into one queued event,
/// which counts them and the errors they met.
class PurchaseTrackingEvent : public TrackingEvent {
public:
    using ErrorCounts = platform::OrderedMap<std::string, int32_t>;
    using AdjustmentList = platform::List<std::shared_ptr<AccountAdjustmentRecord>>;

    static constexpr const char* LOG_TAG = "PurchaseTrackingEvent";

    PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, Text eventIdentifier, JsonMap xData,
        Text itemCode, Text itemVariant, Text itemSku, Text timestamp, std::optional<ErrorCounts> errors,
        Text storefrontId, int32_t count, int32_t quantity, Text occurredFirst, Text occurredLast,
        Text totalPriceAmount, Text locale, Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode,
        Text receiptData, std::optional<AdjustmentList> adjustments,
        std::optional<platform::DateTime> creationTime = std::nullopt, Text screenResponse = std::nullopt);
    PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, JsonMap xData, Text itemCode, Text itemSku,
        Text itemVariant, int32_t quantity, std::optional<ErrorCounts> errors, Text storefrontId, Text totalPriceAmount,
        Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode, Text receiptData,
        std::optional<AdjustmentList> adjustments);
    PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, JsonMap xData, Text itemCode, Text itemSku,
        Text itemVariant, int32_t quantity, const Text& error, Text storefrontId, Text totalPriceAmount,
        Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode, Text receiptData,
        std::optional<AdjustmentList> adjustments);
    /// For the screening of a purchase; the locale is not kept.
    PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, Text itemCode, Text itemSku, Text itemVariant,
        int32_t quantity, const Text& error, const Text& locale, Text screenResponse);

    /// A table of the one error, or none for no error.
    static std::optional<ErrorCounts> errorDictionary(const Text& error);
    static Text RemoveNonAlphaNumeric(const Text& s) { return TrackingEvent::RemoveNonAlphaNumeric(s); }

    JsonMap ToDictionary() const override;
    /// Throws an argument error for a missing or unknown event type and for a missing or mistyped identifier.
    static std::shared_ptr<TrackingEvent> FromDictionary(const JsonMap& dictionary);
    void AddEventToQueue() override;
    /// Folds the other occurrence into this one, taking over its identifier.
    bool mergeEvents(const PurchaseTrackingEvent& other);

    Text PurchaseId;
    Text ItemCode;
    Text ItemVariant;
    Text ItemSku;
    Text Timestamp;
    Text OccurredFirst;
    Text OccurredLast;
    std::optional<ErrorCounts> Errors;
    Text StorefrontId;
    Text Locale;
    int32_t Count = 1;
    /// -1 where the reporter does not know it.
    int32_t Quantity = -1;
    Text TotalPriceAmount;
    Text LocalizedTotalPriceAmount;
    Text LocalizedUnitPriceCurrencyCode;
    Text ReceiptData;
    Text ScreenResponse;
    std::optional<AdjustmentList> Adjustments;
};

} // namespace economy
