/*
 * Checks how purchase tracking events are built, merged, written to a dictionary and read back.
 * New events get generated identifiers and defaults; merging folds an already queued event into a
 * newer one of the same purchase. The stored form keeps the general fields at the top level and
 * the purchase's own fields in a nested x_data map, and FromDictionary rebuilds the event from
 * that form. Input without a usable type or identifier must throw instead of yielding an event.
 */
#include "economy/model/TrackingEvent.h"
#include "economy/core/JsonText.h"
#include "platform/base/Strings.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace economy {
namespace {

using platform::DateTime;
using testing::IsEmpty;

class TrackingEventTest : public EconomyTest {};

// Builds a cancelled payment with a count and quantity of 1. A null purchaseId or an empty error
// goes straight to the constructor, so its defaults can be tested.
std::shared_ptr<PurchaseTrackingEvent> cancelled(const Text& purchaseId, const Text& timestamp, const Text& error)
{
    auto event = std::make_shared<PurchaseTrackingEvent>(purchaseId, EventType::PaymentCancelled, nullptr, "code",
        "sku", "variant", 1, error, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // Set only when given, so that a null argument leaves the constructor's own timestamp in
    // place.
    if (timestamp)
        event->Timestamp = timestamp;
    return event;
}

TEST_F(TrackingEventTest, ARepeatedPhaseFoldsIntoTheQueuedEvent)
{
    const auto queued = cancelled("p1", "2024-01-01T10:00:00Z", "A");
    queued->Errors->set("A", 2);
    queued->Errors->set("B", 1);
    queued->Count = 3;
    const auto next = cancelled("p1", "2024-01-01T10:05:00Z", "A");
    // The newer event absorbs the queued one, not the other way round. Counts add up, 1 + 3 = 4,
    // and so do the errors: A is 1 + 2 = 3, while B exists only in the queued event and is carried
    // over as 1.
    EXPECT_TRUE(next->mergeEvents(*queued));
    EXPECT_EQ(next->Count, 4);
    EXPECT_EQ(next->Errors->at("A"), 3);
    EXPECT_EQ(next->Errors->at("B"), 1);
    EXPECT_EQ(next->OccurredFirst, "2024-01-01T10:00:00Z");
    EXPECT_EQ(next->OccurredLast, "2024-01-01T10:05:00Z");
    // The merged event takes over the queued identifier, so it still stands for the same entry.
    EXPECT_EQ(next->EventIdentifier, queued->EventIdentifier);

    // A third occurrence keeps the first time.
    const auto third = cancelled("p1", "2024-01-01T11:00:00Z", std::nullopt);
    // By now next has a Timestamp of 10:05 but an OccurredFirst of 10:00; the earlier of these
    // must win. The count becomes 1 + 4 = 5.
    third->mergeEvents(*next);
    EXPECT_EQ(third->OccurredFirst, "2024-01-01T10:00:00Z");
    EXPECT_EQ(third->Count, 5);
}

TEST_F(TrackingEventTest, ConstructorsFillTheirDefaults)
{
    const auto event = cancelled(std::nullopt, std::nullopt, "");
    ASSERT_TRUE(event->PurchaseId && event->EventIdentifier);
    // A UUID in text form: 32 hexadecimal digits and 4 hyphens. The generated purchase id is lower
    // case, the event identifier upper case.
    EXPECT_EQ(event->PurchaseId->size(), 36u);
    EXPECT_EQ(*event->PurchaseId, platform::toLower(*event->PurchaseId));
    EXPECT_EQ(*event->EventIdentifier, platform::toUpper(*event->EventIdentifier));
    EXPECT_EQ(event->ItemSku, "sku");
    EXPECT_EQ(event->ItemVariant, "variant");
    // An empty error text is not counted as an error: Errors stays unset, and further down the
    // stored form has no errors key.
    EXPECT_FALSE(event->Errors);
    EXPECT_EQ(event->Count, 1);
    EXPECT_TRUE(event->Timestamp);
    EXPECT_TRUE(event->XData);
    EXPECT_EQ(event->Classification, EventClassification::PurchaseTracking);

    PurchaseTrackingEvent screening("p", EventType::ScreenRejected, "c", "s", "v", -1, "no", "fr_FR", "rejected");
    EXPECT_FALSE(screening.Locale);
    EXPECT_EQ(screening.ScreenResponse, "rejected");
    EXPECT_EQ(screening.Errors->at("no"), 1);
    const JsonMap inner = screening.ToDictionary()->at("x_data").as<JsonMap>();
    // A negative quantity is stored unchanged, and whole numbers are read from the map as int64_t.
    EXPECT_EQ(inner->at("quantity").as<int64_t>(), -1);
    EXPECT_EQ(inner->at("count").as<int64_t>(), 1);
    EXPECT_FALSE(cancelled("p", "t", "")->ToDictionary()->at("x_data").as<JsonMap>()->contains("errors"));

    // The typed empty optional selects the constructor that takes error counts, where cancelled
    // passes an error text.
    PurchaseTrackingEvent odd(std::nullopt, static_cast<EventType>(40), nullptr, std::nullopt, std::nullopt,
        std::nullopt, 1, std::optional<PurchaseTrackingEvent::ErrorCounts>(), std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(odd.EventType, EventType::Unknown);
}

TEST_F(TrackingEventTest, TheStoredFormReadsBackThroughTheStoredText)
{
    // Nearly every argument has its own value, so two swapped fields would show. This constructor
    // takes the variant before the sku, the reverse of the one used in cancelled.
    PurchaseTrackingEvent event("p9", EventType::PaymentPendingApproval, "E1", newJsonMap({{"own", 1}}), "code",
        "variant", "sku", "2024-02-02T02:02:02Z", PurchaseTrackingEvent::errorDictionary("late"), "store-7", 2, 3,
        "2024-02-01T00:00:00Z", "2024-02-02T00:00:00Z", "4.99", "en_US", "5.49", "EUR", "receipt",
        PurchaseTrackingEvent::AdjustmentList{
            std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantCurrency, "coins", 100)},
        DateTime(2024, 2, 2, 2, 2, 3), "accepted");
    const JsonMap stored = JsonText::ReadMap(JsonText::Write(event.ToDictionary()));
    // A list comparison, so the order of the five top-level keys is checked as well as their
    // names.
    EXPECT_EQ(stored->keys(),
        (platform::List<std::string>{"event_id", "classification", "event_type", "creation_time", "x_data"}));
    EXPECT_EQ(stored->at("event_type").as<std::string>(), "payment_pending_approval");

    const auto back = std::dynamic_pointer_cast<PurchaseTrackingEvent>(PurchaseTrackingEvent::FromDictionary(stored));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->EventType, EventType::PaymentPendingApproval);
    EXPECT_EQ(back->EventIdentifier, "E1");
    // One second later than Timestamp, which shows that the two times are stored separately.
    EXPECT_EQ(back->CreationTime(), DateTime(2024, 2, 2, 2, 2, 3));
    EXPECT_EQ(back->PurchaseId, "p9");
    EXPECT_EQ(back->ItemCode, "code");
    EXPECT_EQ(back->ItemVariant, "variant");
    EXPECT_EQ(back->ItemSku, "sku");
    EXPECT_EQ(back->Timestamp, "2024-02-02T02:02:02Z");
    EXPECT_EQ(back->Errors->at("late"), 1);
    EXPECT_EQ(back->StorefrontId, "store-7");
    EXPECT_EQ(back->Count, 2);
    EXPECT_EQ(back->Quantity, 3);
    EXPECT_EQ(back->OccurredFirst, "2024-02-01T00:00:00Z");
    EXPECT_EQ(back->OccurredLast, "2024-02-02T00:00:00Z");
    EXPECT_EQ(back->TotalPriceAmount, "4.99");
    EXPECT_EQ(back->Locale, "en_US");
    EXPECT_EQ(back->LocalizedTotalPriceAmount, "5.49");
    EXPECT_EQ(back->LocalizedUnitPriceCurrencyCode, "EUR");
    EXPECT_EQ(back->ReceiptData, "receipt");
    // Must be an ASSERT, since the next line reads element 0.
    ASSERT_TRUE(back->Adjustments && back->Adjustments->size() == 1);
    EXPECT_EQ((*back->Adjustments)[0]->Amount(), 100);
    // The screen response and the extra "own" entry were given to the original event, but reading
    // does not restore them.
    EXPECT_FALSE(back->ScreenResponse);
    EXPECT_FALSE(back->XData->contains("own"));
}

TEST_F(TrackingEventTest, ReadingRefusesWhatNamesNoEvent)
{
    EXPECT_EQ(TrackingEvent::RemoveNonAlphaNumeric("payment_pending_approval"), "paymentpendingapproval");
    EXPECT_FALSE(TrackingEvent::RemoveNonAlphaNumeric(std::nullopt));
    // A type and an identifier are enough. Without x_data the count and quantity fall back to 1
    // and a purchase id is generated. The text "unknown" is itself a valid type, unlike "nope"
    // below.
    const auto bare = PurchaseTrackingEvent::FromDictionary(newJsonMap({{"event_type", "unknown"}, {"event_id", "x"}}));
    const auto event = std::dynamic_pointer_cast<PurchaseTrackingEvent>(bare);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventType, EventType::Unknown);
    EXPECT_EQ(event->Count, 1);
    EXPECT_EQ(event->Quantity, 1);
    EXPECT_TRUE(event->PurchaseId);

    EXPECT_THROW(PurchaseTrackingEvent::FromDictionary(newJsonMap({{"event_type", "nope"}, {"event_id", "x"}})),
        std::invalid_argument);
    EXPECT_THROW(PurchaseTrackingEvent::FromDictionary(newJsonMap({{"event_id", "x"}})), std::invalid_argument);
    // A missing identifier gives out_of_range, while one of the wrong type, like the number 4
    // below, gives invalid_argument. Neither exception derives from the other, so the checks tell
    // the cases apart.
    EXPECT_THROW(PurchaseTrackingEvent::FromDictionary(newJsonMap({{"event_type", "screen_on"}})), std::out_of_range);
    EXPECT_THROW(PurchaseTrackingEvent::FromDictionary(newJsonMap({{"event_type", "screen_on"}, {"event_id", 4}})),
        std::invalid_argument);
    warnings();
}

} // namespace
} // namespace economy
