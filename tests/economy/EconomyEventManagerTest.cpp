/*
 * Drives the event queue from storage to a fake remote service and back. Queued events are stored,
 * a firing sends a batch and marks it as in flight, and the answer decides whether the batch is
 * deleted or becomes free to send again. The tests play the server by calling succeed or fail on a
 * recorded call, so nothing is settled until they say so. Storage, event manager and reply
 * handlers are shared singletons, which the fixture sets up and puts back around each test.
 */
#include "economy/core/EconomyEventManager.h"
#include "economy/model/SerializingConstants.h"
#include "economy/model/TrackingEvent.h"
#include "economy/storage/LocalStorage.h"
#include "platform/base/DateTime.h"
#include "tests/economy/EconomyManagerTestAccess.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/economy/RequestEngine.h"
#include "tests/economy/StorageTest.h"

namespace economy {

namespace {

class EconomyEventManagerTest : public StorageTest {
public:
    RequestEngine engine{folder};
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EconomyEventManager& events = EconomyEventManager::GetInstance();
    // Declared before the service, so it is destroyed after it, as members go in reverse order.
    RemoteServiceReset reset;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();

    EconomyEventManagerTest()
    {
        // Closes whatever storage an earlier test left open, so that Startup begins again for this
        // player.
        storage.OnDispose();
        EXPECT_TRUE(storage.Startup("player-1"));
        // Without the reply handlers an answer would reach nobody, and a batch would neither leave
        // the queue nor be released.
        EconomyManagerTestAccess::listen(true);
    }
    ~EconomyEventManagerTest() override
    {
        // Undoes the shared state. Events still marked as in flight would otherwise be held back
        // in the next test.
        EconomyManagerTestAccess::listen(false);
        events.ForgetEventsInFlight();
        storage.OnDispose();
    }

    /// Queues one screening event for each of that many purchases, a second apart.
    void queue(int count)
    {
        // A fixed start time with one second between events gives "oldest first" exactly one right
        // order.
        const auto start = platform::DateTime::fromUnixSeconds(1'800'000'000);
        for (int i = 0; i < count; ++i) {
            events.AddEventToQueue(std::make_shared<PurchaseTrackingEvent>("purchase-" + std::to_string(i),
                EventType::ScreenOn, std::string("event-") + std::to_string(i), nullptr, std::string("coins_1"),
                std::nullopt, std::string("sku.coins_1"), Text("2026-02-03T10:00:00Z"), std::nullopt, std::nullopt, 1,
                1, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, start.addSeconds(i)));
        }
    }

    /// The event identifiers that one request sent.
    static std::string sent(const FakeRemoteService::Call& call)
    {
        // Joins the identifiers with blanks, so that content and order are checked by one
        // comparison.
        std::string ids;
        for (const auto& value : *call.list)
            ids += (ids.empty() ? "" : " ")
                + DictionaryUtils::GetString(value.as<JsonMap>(), SerializingConstants::EVENT_IDENTIFIER).value_or("");
        return ids;
    }
};

} // namespace

TEST_F(EconomyEventManagerTest, AnEmptyQueueSendsNothing)
{
    events.SendEventQueue();
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(EconomyEventManagerTest, EventsGoInBatchesOfTwentyOldestFirstAndAnAnsweredBatchLeavesTheQueue)
{
    // 25 events make one full batch of 20 and a remainder of 5.
    queue(25);
    events.SendEventQueue();
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].list->size(), 20u);
    EXPECT_TRUE(sent(service->calls[0]).starts_with("event-0 event-1 "));

    // A firing before the answer sends only what the first batch left.
    events.SendEventQueue();
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(sent(service->calls[1]), "event-20 event-21 event-22 event-23 event-24");
    // All 25 are now in flight, so a third firing has nothing left to send.
    events.SendEventQueue();
    EXPECT_EQ(service->calls.size(), 2u);

    // An answer removes only its own batch: 25 stored less 20 leaves 5. The limit of 100 is above
    // the total, so the size read is the full count.
    service->succeed(service->calls[0]);
    EXPECT_EQ(storage.GetEventsByNumber(100).size(), 5u);
    service->succeed(service->calls[1]);
    EXPECT_TRUE(storage.GetEventsByNumber(100).empty());
    EXPECT_EQ(events.EventsInFlight(), 0u);
}

TEST_F(EconomyEventManagerTest, AFailedRequestKeepsItsBatchForTheNextFiring)
{
    queue(3);
    events.SendEventQueue();
    // A failure ends the flight but deletes nothing, so the same three events go out again on the
    // next firing.
    service->fail(service->calls[0], 500);
    EXPECT_EQ(storage.GetEventsByNumber(100).size(), 3u);
    events.SendEventQueue();
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(sent(service->calls[1]), "event-0 event-1 event-2");

    // A stopped service drops the answer; once forgotten, the batch goes out again.
    events.ForgetEventsInFlight();
    events.SendEventQueue();
    ASSERT_EQ(service->calls.size(), 3u);
    EXPECT_EQ(sent(service->calls[2]), "event-0 event-1 event-2");
}

TEST_F(EconomyEventManagerTest, NothingIsSentWhileTheGameConfigTurnsEventsOff)
{
    queue(2);
    // An interval of 0 switches sending off altogether; it does not mean sending without a pause.
    EconomyConfiguration::GetInstance().SetGameConfig(
        EconomyGameConfigData(newJsonMap({{"event_send_interval", int64_t(0)}}), std::nullopt));
    events.SendEventQueue();
    EXPECT_TRUE(service->calls.empty());
}

} // namespace economy
