/*
 * Builds purchase tracking events, turns them into nested maps and back, and folds repeats of one
 * purchase phase into a single queued event. The shorter constructors delegate to the longest one,
 * which fills the gaps and passes the shared part to the base class. ToDictionary and
 * FromDictionary use the same keys: an outer envelope for what identifies the event, and an inner
 * map for the purchase details. AddEventToQueue searches the local storage for an event of the
 * same purchase and phase, merges that one into this object and then stores this object in its
 * place. An event must be owned by a shared_ptr before it is queued.
 */
#include "economy/model/TrackingEvent.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/SerializingConstants.h"
#include "economy/parser/JsonFields.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"

#include <cctype>
#include <stdexcept>

namespace economy {

using platform::Value;

namespace {

// Values outside 1 to 18 become Unknown, so 0 and 19 both do. The bound 18 is repeated in
// typeNamed, and the two must change together when the enum grows.
economy::EventType knownType(economy::EventType type)
{
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 18 ? type : economy::EventType::Unknown;
}

// PurchaseTracking is the one classification that passes through; other values become Unknown.
EventClassification knownClassification(EventClassification classification)
{
    return classification == EventClassification::PurchaseTracking ? classification : EventClassification::Unknown;
}

/// The event type whose name the text is, ignoring letter case.
std::optional<economy::EventType> typeNamed(const std::string& name)
{
    // Only the letter case is evened out here, while the candidate names below are also stripped.
    // The caller must therefore pass a text that has already been through RemoveNonAlphaNumeric,
    // or a name with an underscore would not match.
    const std::string wanted = platform::toLower(name);
    for (int value = 0; value <= 18; ++value) {
        const auto type = static_cast<economy::EventType>(value);
        const Text plain = TrackingEvent::RemoveNonAlphaNumeric(EventTypeMethods::GetString(type));
        if (plain && platform::toLower(*plain) == wanted)
            return type;
    }
    return std::nullopt;
}

// Reads a text without ever throwing for its absence: a null map, a missing key and a value of
// another type all give no text. A number is not converted.
Text innerText(const JsonMap& inner, const std::string& key)
{
    const Value* value = inner ? inner->find(key) : nullptr;
    return value && value->is<std::string>() ? Text(value->as<std::string>()) : std::nullopt;
}

// An absent text leaves its key out of the map, which innerText reads back as absent. An empty
// text is still written.
void putText(const JsonMap& map, const std::string& key, const Text& text)
{
    if (text)
        map->set(key, *text);
}

} // namespace

// Replaces unusable arguments with defaults, so later code can rely on a non-empty identifier and
// a non-null XData. An absent or empty identifier gets a new one, and a default-constructed time
// stands for "not given" and becomes the current time.
TrackingEvent::TrackingEvent(economy::EventType eventType, Text eventIdentifier, JsonMap xData,
    EventClassification classification, platform::DateTime creationTime)
    : EventType(knownType(eventType))
    , EventIdentifier(eventIdentifier && !eventIdentifier->empty() ? std::move(eventIdentifier) : GenerateUuid())
    , XData(xData ? std::move(xData) : newJsonMap())
    , Classification(knownClassification(classification))
    , creationTime(creationTime == platform::DateTime() ? platform::Time::utcNow() : creationTime)
{
}

std::string TrackingEvent::GenerateUuid()
{
    return platform::toUpper(CryptoUtils::GenerateGuid());
}

Text TrackingEvent::RemoveNonAlphaNumeric(const Text& s)
{
    if (!s)
        return std::nullopt;
    std::string kept;
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127. For example, "Item-42_b" becomes "Item42b".
    for (const char c : *s) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            kept += c;
    }
    return kept;
}

// The other constructors end up here. A missing purchase identifier gets a new lower-case one and
// a missing timestamp the current time, while an empty purchase identifier is kept as it is. A
// count below 1 becomes 1, so the -1 passed by two of the overloads means one occurrence; the
// quantity keeps its -1.
PurchaseTrackingEvent::PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, Text eventIdentifier,
    JsonMap xData, Text itemCode, Text itemVariant, Text itemSku, Text timestamp, std::optional<ErrorCounts> errors,
    Text storefrontId, int32_t count, int32_t quantity, Text occurredFirst, Text occurredLast, Text totalPriceAmount,
    Text locale, Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode, Text receiptData,
    std::optional<AdjustmentList> adjustments, std::optional<platform::DateTime> creationTime, Text screenResponse)
    : TrackingEvent(eventType, std::move(eventIdentifier), xData, EventClassification::PurchaseTracking,
          creationTime ? *creationTime : platform::Time::utcNow())
    , PurchaseId(purchaseId ? std::move(purchaseId) : Text(platform::toLower(CryptoUtils::GenerateGuid())))
    , ItemCode(std::move(itemCode))
    , ItemVariant(std::move(itemVariant))
    , ItemSku(std::move(itemSku))
    , Timestamp(timestamp ? std::move(timestamp) : DateUtils::CurrentTimestampInISO8601())
    , OccurredFirst(std::move(occurredFirst))
    , OccurredLast(std::move(occurredLast))
    , Errors(std::move(errors))
    , StorefrontId(std::move(storefrontId))
    , Locale(std::move(locale))
    , Count(count < 1 ? 1 : count)
    , Quantity(quantity)
    , TotalPriceAmount(std::move(totalPriceAmount))
    , LocalizedTotalPriceAmount(std::move(localizedTotalPriceAmount))
    , LocalizedUnitPriceCurrencyCode(std::move(localizedUnitPriceCurrencyCode))
    , ReceiptData(std::move(receiptData))
    , ScreenResponse(std::move(screenResponse))
    , Adjustments(std::move(adjustments))
{
    EconomyLog::i(LOG_TAG, "New PurchaseTrackingEvent: " + PurchaseId.value_or(""));
}

// Takes the SKU before the variant, whereas the longest constructor takes the variant first. Both
// are Text, so the compiler would not notice a swap in the delegating call.
PurchaseTrackingEvent::PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, JsonMap xData,
    Text itemCode, Text itemSku, Text itemVariant, int32_t quantity, std::optional<ErrorCounts> errors,
    Text storefrontId, Text totalPriceAmount, Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode,
    Text receiptData, std::optional<AdjustmentList> adjustments)
    : PurchaseTrackingEvent(std::move(purchaseId), eventType, std::nullopt, std::move(xData), std::move(itemCode),
          std::move(itemVariant), std::move(itemSku), std::nullopt, std::move(errors), std::move(storefrontId), 1,
          quantity, std::nullopt, std::nullopt, std::move(totalPriceAmount), std::nullopt,
          std::move(localizedTotalPriceAmount), std::move(localizedUnitPriceCurrencyCode), std::move(receiptData),
          std::move(adjustments))
{
}

// Differs from the overload above only in taking one error text instead of a table. A bare
// std::nullopt in that position fits both and is ambiguous, so callers must pass a typed value.
PurchaseTrackingEvent::PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, JsonMap xData,
    Text itemCode, Text itemSku, Text itemVariant, int32_t quantity, const Text& error, Text storefrontId,
    Text totalPriceAmount, Text localizedTotalPriceAmount, Text localizedUnitPriceCurrencyCode, Text receiptData,
    std::optional<AdjustmentList> adjustments)
    : PurchaseTrackingEvent(std::move(purchaseId), eventType, std::nullopt, std::move(xData), std::move(itemCode),
          std::move(itemVariant), std::move(itemSku), std::nullopt, errorDictionary(error), std::move(storefrontId), -1,
          quantity, std::nullopt, std::nullopt, std::move(totalPriceAmount), std::nullopt,
          std::move(localizedTotalPriceAmount), std::move(localizedUnitPriceCurrencyCode), std::move(receiptData),
          std::move(adjustments))
{
}

// The null map becomes an empty XData in the base class, and the prices, storefront, receipt and
// adjustments stay absent.
PurchaseTrackingEvent::PurchaseTrackingEvent(Text purchaseId, economy::EventType eventType, Text itemCode, Text itemSku,
    Text itemVariant, int32_t quantity, const Text& error, const Text& locale, Text screenResponse)
    : PurchaseTrackingEvent(std::move(purchaseId), eventType, std::nullopt, nullptr, std::move(itemCode),
          std::move(itemVariant), std::move(itemSku), std::nullopt, errorDictionary(error), std::nullopt, -1, quantity,
          std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
          std::nullopt, std::nullopt, std::move(screenResponse))
{
}

std::optional<PurchaseTrackingEvent::ErrorCounts> PurchaseTrackingEvent::errorDictionary(const Text& error)
{
    // An empty text counts as no error, so it never becomes a key of the table.
    if (!error || error->empty())
        return std::nullopt;
    ErrorCounts errors;
    errors.set(*error, 1);
    return errors;
}

JsonMap PurchaseTrackingEvent::ToDictionary() const
{
    JsonMap inner = newJsonMap();
    putText(inner, JsonFields::PURCHASE_ID, PurchaseId);
    putText(inner, JsonFields::ITEM_CODE, ItemCode);
    putText(inner, JsonFields::ITEM_VARIANT, ItemVariant);
    putText(inner, JsonFields::ITEM_SKU, ItemSku);
    putText(inner, JsonFields::OCCURRED_AT, Timestamp);
    putText(inner, JsonFields::OCCURRED_FIRST, OccurredFirst);
    putText(inner, JsonFields::OCCURRED_LAST, OccurredLast);
    // An empty table is left out just like an absent one. mergeEvents leaves an empty table behind
    // when neither event had an error.
    if (Errors && !Errors->empty()) {
        JsonMap errors = newJsonMap();
        for (const auto& [text, count] : *Errors)
            errors->set(text, count);
        inner->set(JsonFields::ERRORS, errors);
    }
    putText(inner, JsonFields::STOREFRONT_ID, StorefrontId);
    putText(inner, JsonFields::TOTAL_PRICE_AMOUNT, TotalPriceAmount);
    putText(inner, JsonFields::LOCALE, Locale);
    putText(inner, JsonFields::TOTAL_LOCALIZED_PRICE_AMOUNT, LocalizedTotalPriceAmount);
    putText(inner, JsonFields::LOCALIZED_UNIT_PRICE_CURRENCY, LocalizedUnitPriceCurrencyCode);
    putText(inner, JsonFields::RECEIPT_DATA, ReceiptData);
    putText(inner, JsonFields::SCREEN_RESPONSE, ScreenResponse);
    // Unlike the errors, a list that is present but empty is still written.
    if (Adjustments) {
        inner->set(JsonFields::ADJUSTMENTS, AccountAdjustmentRecord::ToDictionaries(*Adjustments));
    }
    inner->set(JsonFields::COUNT, Count);
    inner->set(JsonFields::QUANTITY, Quantity);

    return newJsonMap({{SerializingConstants::EVENT_IDENTIFIER, DictionaryUtils::ValueOf(EventIdentifier)},
        {SerializingConstants::EVENT_CLASSIFICATION, ClassificationString()},
        {SerializingConstants::EVENT_TYPE, EventTypeString()},
        {SerializingConstants::EVENT_CREATION_TIME, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(CreationTime()))},
        {SerializingConstants::EVENT_XDATA, inner}});
}

// Rebuilds an event from the map layout that ToDictionary writes. A missing inner map is accepted
// and leaves the details at their defaults, but the event type and the identifier are required.
// Going through the longest constructor means that a missing purchase identifier or timestamp is
// filled in anew.
std::shared_ptr<TrackingEvent> PurchaseTrackingEvent::FromDictionary(const JsonMap& dictionary)
{
    if (!dictionary)
        throw std::invalid_argument("No tracking event to read");
    const JsonMap inner = DictionaryUtils::GetDictionary(dictionary, SerializingConstants::EVENT_XDATA);
    const platform::DateTime creationTime = DateUtils::DateFromISO8601(
        DictionaryUtils::OptString(dictionary, SerializingConstants::EVENT_CREATION_TIME, std::nullopt));

    std::optional<AdjustmentList> adjustments;
    if (const JsonList list = inner ? DictionaryUtils::GetList(inner, JsonFields::ADJUSTMENTS) : nullptr) {
        // Created before the loop, so that an empty stored list comes back as present and empty
        // instead of absent.
        adjustments.emplace();
        for (const Value& element : *list) {
            // An element may have the map type and still hold a null pointer, so both are tested;
            // elements that fail are skipped.
            if (element.is<JsonMap>() && element.as<JsonMap>())
                adjustments->push_back(AccountAdjustmentRecord::FromDictionary(element.as<JsonMap>()));
        }
    }
    std::optional<ErrorCounts> errors;
    if (const JsonMap stored = inner ? DictionaryUtils::GetDictionary(inner, JsonFields::ERRORS) : nullptr) {
        ErrorCounts counts;
        for (const auto& [text, count] : *stored) {
            if (count.is<int64_t>())
                counts.set(text, static_cast<int32_t>(count.as<int64_t>()));
        }
        if (!counts.empty())
            errors = std::move(counts);
    }
    const int32_t count = inner ? DictionaryUtils::OptInt(inner, JsonFields::COUNT, 1) : 1;
    const int32_t quantity = inner ? DictionaryUtils::OptInt(inner, JsonFields::QUANTITY, 1) : 1;

    // Punctuation and spaces are stripped on both sides of the comparison, so the stored spelling
    // may differ from the enum's name in these and in letter case.
    const Text typeText =
        RemoveNonAlphaNumeric(DictionaryUtils::OptString(dictionary, SerializingConstants::EVENT_TYPE, std::nullopt));
    const std::optional<economy::EventType> eventType = typeText ? typeNamed(*typeText) : std::nullopt;
    if (!eventType)
        throw std::invalid_argument("Unknown tracking event type: " + typeText.value_or("null"));
    // Looked up directly to tell two failures apart: a missing identifier throws
    // std::out_of_range, a mistyped one std::invalid_argument. Both derive from std::logic_error.
    const Value* identifier = dictionary->find(SerializingConstants::EVENT_IDENTIFIER);
    if (!identifier)
        throw std::out_of_range("Tracking event without " + SerializingConstants::EVENT_IDENTIFIER);
    if (!identifier->is<std::string>())
        throw std::invalid_argument("Tracking event identifier is not a text");

    // The inner map itself becomes the XData of the new event, shared and not copied. An empty
    // identifier passes the checks above and is replaced by the base constructor.
    return std::make_shared<PurchaseTrackingEvent>(innerText(inner, JsonFields::PURCHASE_ID), *eventType,
        identifier->as<std::string>(), inner, innerText(inner, JsonFields::ITEM_CODE),
        innerText(inner, JsonFields::ITEM_VARIANT), innerText(inner, JsonFields::ITEM_SKU),
        innerText(inner, JsonFields::OCCURRED_AT), std::move(errors), innerText(inner, JsonFields::STOREFRONT_ID),
        count, quantity, innerText(inner, JsonFields::OCCURRED_FIRST), innerText(inner, JsonFields::OCCURRED_LAST),
        innerText(inner, JsonFields::TOTAL_PRICE_AMOUNT), innerText(inner, JsonFields::LOCALE),
        innerText(inner, JsonFields::TOTAL_LOCALIZED_PRICE_AMOUNT),
        innerText(inner, JsonFields::LOCALIZED_UNIT_PRICE_CURRENCY), innerText(inner, JsonFields::RECEIPT_DATA),
        std::move(adjustments), creationTime);
}

// Two events belong together when classification, event type and purchase identifier are all
// equal. An event built without a purchase identifier got a random one and so in practice starts
// its own entry. shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the event.
void PurchaseTrackingEvent::AddEventToQueue()
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    for (const std::shared_ptr<TrackingEvent>& queued : storage.GetAllEvents()) {
        const auto purchase = std::dynamic_pointer_cast<PurchaseTrackingEvent>(queued);
        if (purchase && queued->Classification == Classification && queued->EventType == EventType
            && purchase->PurchaseId == PurchaseId) {
            // The merge must come before the update, because it gives this event the queued one's
            // identifier and the combined counts.
            mergeEvents(*purchase);
            storage.UpdateEventInQueue(shared_from_this());
            return;
        }
    }
    storage.AddEventToQueue(shared_from_this());
}

// Expects this event to be the later occurrence and the other the queued one, which is left
// unchanged. Fields not assigned below, such as the prices and the receipt, keep this event's
// values. The result is always true.
bool PurchaseTrackingEvent::mergeEvents(const PurchaseTrackingEvent& other)
{
    ErrorCounts merged;
    const ErrorCounts none;
    const ErrorCounts& mine = Errors ? *Errors : none;
    const ErrorCounts& theirs = other.Errors ? *other.Errors : none;
    // Sums the counts per error text: {A: 1} here and {A: 2, B: 1} there give {A: 3, B: 1}. The
    // sum is built in a separate table because mine refers to the contents of Errors until both
    // loops are done.
    for (const auto& [text, count] : mine) {
        const int32_t* more = theirs.find(text);
        merged.set(text, count + (more ? *more : 0));
    }
    for (const auto& [text, count] : theirs) {
        if (!mine.contains(text))
            merged.set(text, count);
    }
    Count += other.Count;
    Errors = std::move(merged);
    // The start is carried along from merge to merge. With occurrences at 10:00, 10:05 and 10:09,
    // the second takes 10:00 from the first one's Timestamp, and the third takes it from the
    // second one's OccurredFirst and ends with 10:09 as the last.
    OccurredFirst = other.OccurredFirst ? other.OccurredFirst : other.Timestamp;
    OccurredLast = Timestamp;
    EventIdentifier = other.EventIdentifier;
    return true;
}

} // namespace economy
