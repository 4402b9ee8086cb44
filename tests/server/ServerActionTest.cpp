#include "server/ServerAction.h"
#include "core/json/JSON.h"
#include "platform/base/Reset.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"
#include "server/actions/CustomPlayerDataAction.h"
#include "server/actions/NetworkAction.h"
#include "server/actions/PlayerAction.h"
#include "server/actions/RequestAction.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

class ServerActionTest : public SessionTest {
public:
    // The batch that follows the login is exchanged here, so that it neither holds the queue nor
    // shifts the times that a test measures.
    ServerActionTest()
    {
        logIn();
        exchangeBatch();
        frameSeconds = 0.05;
    }

    // The pointer is dropped at once: making the action is what enters it in the queue.
    static void queue(ActionPriority priority) { makeShared<ServerAction>(priority, "tos_accepted"); }

    /// Checks the queue each frame, as the app does, until a batch has gone out and been answered.
    float secondsUntilSent(const Delegate<void()>& eachFrame = [] {})
    {
        const float start = Time::realTime();
        EXPECT_TRUE(runUntil(
            [&] {
                eachFrame();
                ServerAction::processPendingActions();
                return Server::waitingForActionsResponse;
            },
            100));
        const float sent = Time::realTime();
        // Completes the batch after the time is taken, so that the next measurement starts with
        // nothing in flight.
        exchangeBatch();
        return sent - start;
    }
};

// Two frames of 0.05 seconds, with a little over for rounding.
constexpr float twoFrames = 0.11f;

TEST_F(ServerActionTest, EachPriorityWaitsForItsQuietTimeOrItsLongestWait)
{
    using enum ActionPriority;
    struct Case {
        ActionPriority priority;
        float quietTime;
        float longestWait;
    };
    for (const Case& expected : {Case{IMMEDIATE, 0, 0}, Case{HIGH, 1, 5}, Case{NORMAL, 5, 20}, Case{LOW, 20, 60}}) {
        queue(expected.priority);
        EXPECT_NEAR(secondsUntilSent(), expected.quietTime, twoFrames);

        int frame = 0;
        // Queues an action every 15 frames, which is 0.75 seconds. That is shorter than the quiet
        // time of HIGH, NORMAL and LOW, so their quiet time never runs out and the longest wait
        // has to send the batch.
        const auto trickle = [&] {
            if (frame++ % 15 == 0)
                queue(expected.priority);
        };
        EXPECT_NEAR(secondsUntilSent(trickle), expected.longestWait, twoFrames);
    }
    // Nothing has been queued since the last batch, yet an empty one still goes out after a
    // minute.
    EXPECT_NEAR(secondsUntilSent(), 60, 2 * twoFrames);
}

TEST_F(ServerActionTest, FastUpdatePollsUntilItsEventArrives)
{
    ServerAction::setFastUpdateMode("parcel");
    // The queue is empty, so it is the fast update that brings the batch forward from 60 seconds
    // to 2.
    EXPECT_NEAR(secondsUntilSent(), 2, 2 * twoFrames);
    server.raise("parcel", DataNode::object({}));
    // The event travels in the reply to this poll, so the poll itself still comes after 2 seconds;
    // its arrival then ends the fast mode.
    EXPECT_NEAR(secondsUntilSent(), 2, 2 * twoFrames);
    EXPECT_EQ(ServerAction::fastUpdateActionEventType(), "");
    EXPECT_GT(secondsUntilSent(), 59);
}

TEST_F(ServerActionTest, ActionsWaitForTheBatchInFlightAndAreWrittenInOrder)
{
    // Forces out a batch and leaves it unanswered, so the actions below stay queued and can be
    // read together.
    ServerAction::processPendingActions(true);
    PlayerAction::selectCharms("e\"1", "clover");
    PlayerAction::refreshData({});
    RequestAction::acceptCharm("e2");
    // Adds nothing to the batch: seven calls are made here, but six actions are written.
    RequestAction::declineEvent("");
    NetworkAction::setVipLevel(5);
    CustomPlayerDataAction::setCustomPlayerField("volume", 2.5f);
    CustomPlayerDataAction::setCustomPlayerField("nothing", nullptr);

    // The quote in the event is escaped, an empty list is written as [], a float gets three
    // decimals, and a null value leaves out its property.
    EXPECT_EQ(ServerAction::getBatchString(),
        R"({"actions":[{"sort_order":1,"type":"select_charms","charm_keys":"clover","event":"e\"1"},)"
        R"({"sort_order":2,"type":"refresh_data","fields":[]},)"
        R"({"sort_order":3,"type":"accept_credits","event":"e2","activate_charm":1},)"
        R"({"sort_order":4,"type":"set_game_level","level":"5"},)"
        R"({"sort_order":5,"type":"set_custom_player_field","field_name":"volume","value":2.500},)"
        R"({"sort_order":6,"type":"set_custom_player_field","field_name":"nothing"}]})");
}

TEST_F(ServerActionTest, SortOrdersGoOnRisingInTheNextRun)
{
    queue(ActionPriority::LOW);
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":1,"type":"tos_accepted"}]})");
    // The next run starts with an empty queue and the settings that this one kept.
    for (const ResetHook& hook : shutdownHooks())
        hook.reset();
    queue(ActionPriority::LOW);
    // Numbers are set aside in the settings a thousand at a time. The first run used just 1 but
    // had reserved up to 1001, so the next run starts there and cannot repeat a number.
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":1001,"type":"tos_accepted"}]})");
}

// Another device of the account has gone further: the login names the first sort order that the account takes, and
// what is queued but not sent goes out numbered from there, as does all that follows, in this run and the next.
TEST_F(ServerActionTest, SortOrdersGoOnFromTheFirstThatTheLoginNames)
{
    queue(ActionPriority::LOW);
    queue(ActionPriority::LOW);
    // Renumbers the two waiting actions to 5000 and 5001, so the next one queued takes 5002.
    ServerAction::continueSortOrdersFrom(5000);
    queue(ActionPriority::LOW);
    EXPECT_EQ(ServerAction::getBatchString(),
        R"({"actions":[{"sort_order":5000,"type":"tos_accepted"},{"sort_order":5001,"type":"tos_accepted"},)"
        R"({"sort_order":5002,"type":"tos_accepted"}]})");
    // One behind this device's own changes nothing.
    ServerAction::continueSortOrdersFrom(7);
    queue(ActionPriority::LOW);
    EXPECT_TRUE(ServerAction::getBatchString().ends_with(R"({"sort_order":5003,"type":"tos_accepted"}]})"));
    for (const ResetHook& hook : shutdownHooks())
        hook.reset();
    queue(ActionPriority::LOW);
    // A thousand past 5002, the first number still free when the login's order was taken.
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":6002,"type":"tos_accepted"}]})");
}

TEST_F(ServerActionTest, TheFirstSortOrderOfALoginBeforeTheRunsFirstActionIsTakenWithThoseSetAside)
{
    // Clears what the fixture's login left behind, so that the login's sort order arrives before
    // the run has numbered an action.
    for (const ResetHook& hook : shutdownHooks())
        hook.reset();
    // This device had set aside up to 1001 in an earlier run; the account is at 300 on another.
    Settings::setInt("ServerAction.nextSortOrder", 1001);
    // The higher of the two wins: 1001 from the settings here, and 4000 from the login further
    // down.
    ServerAction::continueSortOrdersFrom(300);
    queue(ActionPriority::LOW);
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":1001,"type":"tos_accepted"}]})");
    for (const ResetHook& hook : shutdownHooks())
        hook.reset();
    ServerAction::continueSortOrdersFrom(4000);
    queue(ActionPriority::LOW);
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":4000,"type":"tos_accepted"}]})");
}

TEST_F(ServerActionTest, OnlyABatchOfMoreThan128UnitsIsCompressed)
{
    // The accented letter takes two bytes in UTF-8 but counts as one unit, so this text is 128
    // units long though it has 129 bytes. Compressed text travels in the field "c".
    EXPECT_FALSE(Server::collectActionElements(std::string(127, 'a') + "é", false)->contains("c"));
    EXPECT_TRUE(Server::collectActionElements(std::string(129, 'a'), false)->contains("c"));
}

TEST_F(ServerActionTest, ALostReplyIsAskedForAgainAndAppliedOnce)
{
    const int64_t before = server.credits();
    // The server carries out the batch and only its answer goes missing, so the second request
    // must not add the credits again.
    server.disturb({.kind = standin::Disturbance::Kind::LoseReply, .path = "game.php", .action = {}});
    expectError("The network connection was lost.");

    const float start = Time::realTime();
    PlayerAction::addCredits(500);
    exchangeBatch();

    // One retry delay has passed, which shows that the second attempt succeeded.
    EXPECT_NEAR(Time::realTime() - start, Server::RETRY_DELAY_TIME, 0.5);
    EXPECT_EQ(server.credits(), before + 500);
    EXPECT_EQ(Server::shouldHaveCredits, before + 500);
    EXPECT_EQ(Server::recentHttpErrorMessage, "");
}

TEST_F(ServerActionTest, AFinalFailureIsReportedAndStopsCommunication)
{
    // Each try fails, so the retries run out; the report is still sent, because the disturbance
    // covers game.php alone.
    server.disturb({.path = "game.php", .action = {}, .times = standin::Disturbance::always});
    expectError("503");
    exchangeBatch();
    frames();
    EXPECT_EQ(server.received("client_error").count(), 1);

    queue(ActionPriority::IMMEDIATE);
    ServerAction::processPendingActions(true);
    // After the failure even a forced send leaves nothing queued and nothing in flight.
    EXPECT_EQ(ServerAction::pendingActionCount(), 0);
    EXPECT_FALSE(Server::waitingForActionsResponse);
}

} // namespace
} // namespace casino
