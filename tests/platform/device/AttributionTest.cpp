/*
 * Drives the attribution service through a listener that records its callbacks as plain lists. The
 * service answers in a later frame, so the tests call frames() between an action and the check of
 * its answer. Events are tracked after a test switches the service on, and its outcome can be set
 * to failure.
 */
#include "platform/device/Attribution.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

/// Hears what the attribution service reports back.
class AttributionListener : public Counted {
public:
    void succeeded(const Attribution::Report& report) { successes.push_back(report.eventToken); }
    void failed(const Attribution::Report& report) { failures.push_back(report.eventToken + ": " + report.message); }
    void sourceChanged(const Attribution::Source& source) { sources.push_back(source.network); }

    List<std::string> successes;
    List<std::string> failures;
    List<std::string> sources;
};

class AttributionTest : public SceneTest {
public:
    AttributionTest()
    {
        // The member initialisers below have already run when this body starts, so the listener
        // exists before its callbacks are bound.
        service.start({.appToken = "token",
            .eventSucceeded = {listener.get(), &AttributionListener::succeeded},
            .eventFailed = {listener.get(), &AttributionListener::failed},
            .sourceChanged = {listener.get(), &AttributionListener::sourceChanged}});
    }

    Attribution& service = Attribution::current();
    Shared<AttributionListener> listener = makeShared<AttributionListener>();
};

TEST_F(AttributionTest, EventsAreKeptAndAnsweredInALaterFrame)
{
    EXPECT_TRUE(listener->sources.empty());
    frames();
    EXPECT_EQ(listener->sources, List<std::string>{"Organic"});

    // Sent while the service is still off, this event is neither answered nor kept, which the two
    // successes and the count of two below confirm.
    service.track({.token = "before"});
    service.isEnabled = true;
    service.track({.token = "open", .parameters = {{"game_id", "7"}}});
    service.track({.token = "buy", .revenue = 4.99, .currency = "USD"});
    // Nothing may be reported from within track() itself; the answers come with the next frames,
    // in the order of sending.
    EXPECT_TRUE(listener->successes.empty());
    frames();
    EXPECT_EQ(listener->successes, (List<std::string>{"open", "buy"}));
    ASSERT_EQ(service.events.count(), 2);
    EXPECT_EQ(service.events[0].parameters.valueOr("game_id"), "7");
    EXPECT_EQ(service.events[1].currency, "USD");
}

TEST_F(AttributionTest, AFailingServiceReportsAndKeepsNothing)
{
    service.isEnabled = true;
    service.outcome = ServiceOutcome::Fail;
    service.failureMessage = "offline";
    service.track({.token = "open"});
    frames();
    // The listener joins token and message, so this shows that the report carries both.
    EXPECT_EQ(listener->failures, List<std::string>{"open: offline"});
    EXPECT_TRUE(listener->successes.empty());
    EXPECT_TRUE(service.events.empty());
}

TEST_F(AttributionTest, OnlyTheLatestEventsAreKept)
{
    service.isEnabled = true;
    // Of 250 events the oldest 50, numbered 0 to 49, are dropped, leaving "50" in front. No frame
    // runs here, so the keeping and trimming happen during track(), ahead of the answers.
    for (int i = 0; i < 250; ++i)
        service.track({.token = std::to_string(i)});
    ASSERT_EQ(service.events.count(), 200);
    EXPECT_EQ(service.events.front().token, "50");
    EXPECT_EQ(service.events.back().token, "249");
}

} // namespace
} // namespace casino
