// A batch that comes again, however late, is the batch that was applied: it gets its first reply while that is kept,
// and moves nothing however many other batches, logins or restarts of the server came between. An honest client is
// never taken for one that sends a batch again: its sort orders go on rising across runs, logins and devices.

#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "standin/core/Player.h"
#include "standin/protocol/GameWire.h"
#include "tests/standin/WireClient.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

namespace standin {

namespace {

/// A plain account on a server that keeps its accounts in a folder, so that it can be started again on them.
class ReplayedRequestsTest : public testing::Test {
protected:
    ReplayedRequestsTest()
    {
        start();
        client.logIn();
    }

    ~ReplayedRequestsTest() override
    {
        live.reset();
        Files::removeFolder(folder);
    }

    /// A plain account's server, unless its every player is a tester.
    void start(bool allTesters = false)
    {
        live.reset();
        Options started = StandInTest::options();
        started.dataFolder = folder;
        if (!allTesters)
            started.testers = {};
        live.emplace(std::move(started));
        live->overrideTables(casino::quietTables());
        client.port = live->port();
    }

    /// The account as the server keeps it.
    DataNode account() const
    {
        DataNode record;
        live->withPlayer([&](Player& player) { record = player.record; }, client.qid);
        return record;
    }

    /// A spin's batch, which goes out again later as it stands.
    DataNode spinForm()
    {
        return client.batchForm(DataNode::array(
            {DataNode::object({{"type", "slots_spin15"}, {"game", "orchard01"}, {"flat_wager_amount", 1000}})}));
    }

    DataNode send(DataNode form) const
    {
        // The batch is the same; only the session it is sent in is the one of the moment.
        form["access_key"] = client.accessKey;
        return client.postForm("/game.php", std::move(form)).json();
    }

    /// A batch's first reply, the account just before the batch came again, and the reply to it again.
    struct SentAgain {
        DataNode first;
        DataNode before;
        DataNode again;
    };

    /// Sends a spin's batch, does what comes between and sends it again, expecting the second to move neither the
    /// account nor its files. Nothing when the first brought no spin.
    std::optional<SentAgain> sendAgainAfter(const std::function<void()>& between)
    {
        const DataNode form = spinForm();
        SentAgain sent{.first = send(form)};
        if (eventOf(sent.first, "slots_outcome").isNull()) {
            ADD_FAILURE() << "the first batch brought no spin: " << sent.first.toText();
            return std::nullopt;
        }
        between();
        sent.before = account();
        const std::string files = dataFiles();
        sent.again = send(form);
        EXPECT_EQ(account().toText(), sent.before.toText());
        EXPECT_EQ(dataFiles(), files);
        return sent;
    }

    /// A batch sent again while its reply is kept gets that reply.
    void expectAppliedOnce(const std::function<void()>& between)
    {
        if (const std::optional<SentAgain> sent = sendAgainAfter(between))
            EXPECT_EQ(sent->again.toText(), sent->first.toText());
    }

    /// A batch that has left the record of replies by the time it comes again is told the balance with no events, as
    /// a batch applied already.
    void expectNotAppliedAgain(const std::function<void()>& between)
    {
        if (const std::optional<SentAgain> sent = sendAgainAfter(between)) {
            EXPECT_EQ(sent->again["ending_credits"].asLong(), sent->before["credits"].asLong()) << sent->again.toText();
            EXPECT_EQ(sent->again["events"].toText(), "[]");
        }
    }

    /// Losing spins in batches of their own, each applied: each reply brings its spin, which one that moves nothing
    /// would not.
    void spinLosses(WireClient& who, int count)
    {
        for (int other = 0; other < count; ++other) {
            live->force("orchard01", "loss");
            const DataNode reply =
                who.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
            ASSERT_FALSE(eventOf(reply, "slots_outcome").isNull()) << "spin " << other << ": " << reply.toText();
        }
    }

    /// Every file of the data folder with its contents.
    std::string dataFiles() const
    {
        std::string all;
        for (const std::string& name : Files::filesBelow(folder))
            all += name + "\n" + Files::read(Files::joinPath(folder, name)).value_or("") + "\n";
        return all;
    }

    std::string folder = Files::makeTemporaryFolder().value();
    std::optional<StandIn> live;
    WireClient client{0};
};

TEST_F(ReplayedRequestsTest, ASpinSentAgainAfterEightOtherBatchesIsNotChargedAgain)
{
    expectAppliedOnce([&] {
        for (int other = 0; other < 8; ++other) {
            live->force("orchard01", "loss");
            client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
        }
    });
}

TEST_F(ReplayedRequestsTest, ASpinSentAgainInANewSessionIsNotChargedAgain)
{
    expectAppliedOnce([&] { client.logIn(); });
}

TEST_F(ReplayedRequestsTest, ASpinSentAgainAfterTheServerRestartedIsNotChargedAgain)
{
    expectAppliedOnce([&] {
        start();
        client.logIn();
    });
}

/// More than the record of replies keeps.
constexpr int manyBatches = 70;

TEST_F(ReplayedRequestsTest, ASpinSentAgainAfterMoreBatchesThanTheRecordKeepsIsNotChargedAgain)
{
    expectNotAppliedAgain([&] { spinLosses(client, manyBatches); });
}

TEST_F(ReplayedRequestsTest, ASpinSentAgainAfterManyBatchesAndANewLoginIsNotChargedAgain)
{
    expectNotAppliedAgain([&] {
        spinLosses(client, manyBatches);
        client.logIn();
    });
}

TEST_F(ReplayedRequestsTest, ASpinSentAgainAfterManyBatchesAndARestartOfTheServerIsNotChargedAgain)
{
    expectNotAppliedAgain([&] {
        spinLosses(client, manyBatches);
        start();
        client.logIn();
    });
}

TEST_F(ReplayedRequestsTest, AnEarlierBatchNeverSentIsNotTakenAfterALaterOne)
{
    // Made, held back, and sent only after later batches were applied: its sort orders are behind theirs.
    const DataNode held = spinForm();
    spinLosses(client, 1);
    const int64_t before = live->credits(client.qid);
    const DataNode reply = send(held);
    EXPECT_EQ(reply["events"].toText(), "[]");
    EXPECT_EQ(live->credits(client.qid), before);
}

TEST_F(ReplayedRequestsTest, ABatchWhoseSortOrdersDoNotRiseIsRefused)
{
    const int64_t before = live->credits(client.qid);
    for (const DataNode& orders :
        {DataNode::array({5, 5}), DataNode::array({7, 6}), DataNode::array({"8", 9}), DataNode::array({nullptr, 10}),
            DataNode::array({11.5, 12}), DataNode::array({0, 13}), DataNode::array({14, int64_t{1} << 31})}) {
        DataNode form = spinForm();
        DataNode actions = DataNode::array();
        for (const DataNode& order : orders.items()) {
            actions.push(DataNode::object(
                {{"sort_order", order}, {"type", "slots_spin15"}, {"game", "orchard01"}, {"flat_wager_amount", 1000}}));
        }
        form["batch"] = DataNode::object({{"actions", actions}}).toText();
        form.remove("c");
        const DataNode reply = send(form);
        EXPECT_TRUE(reply.has("error")) << orders.toText() << ": " << reply.toText();
    }
    EXPECT_EQ(live->credits(client.qid), before);
}

// No client counts that far, so only a batch numbered by hand comes with the top sort order: the account's batches go
// on being taken from its next login, as they would have no sort order left above it.
TEST_F(ReplayedRequestsTest, ABatchNumberedAtTheTopOfTheRangeLeavesTheAccountItsLaterBatches)
{
    spinLosses(client, 2);
    DataNode forged = spinForm();
    DataNode actions = DataNode::parse(GameWire::batchText(forged).value())["actions"];
    actions[0]["sort_order"] = int64_t{std::numeric_limits<int32_t>::max()};
    forged["batch"] = DataNode::object({{"actions", actions}}).toText();
    forged.remove("c");
    const DataNode first = send(forged);
    ASSERT_FALSE(eventOf(first, "slots_outcome").isNull()) << first.toText();

    EXPECT_EQ(client.logIn()["session"]["next_sort_order"].asLong(), 1);
    spinLosses(client, 3);
    EXPECT_TRUE(live->received("refusal").empty());
    // The forged batch is still known by its reply, and moves nothing again.
    const int64_t before = live->credits(client.qid);
    EXPECT_EQ(send(forged).toText(), first.toText());
    EXPECT_EQ(live->credits(client.qid), before);
}

TEST_F(ReplayedRequestsTest, TheRecordOfAppliedBatchesStaysOfOneSizeOverLongPlay)
{
    spinLosses(client, 100);
    const std::string replies = folder + "/players/" + client.qid + ".replies";
    const std::optional<int64_t> kept = Files::size(replies);
    ASSERT_TRUE(kept.has_value());
    const size_t record = account().toText().size();
    spinLosses(client, 200);
    EXPECT_EQ(Files::size(replies), kept);
    EXPECT_LE(*kept, 140'000);
    // The account's own record holds no replies: only its mark, whose digits grow.
    EXPECT_LE(account().toText().size(), record + 4);
    EXPECT_FALSE(account().has("applied_batches"));
}

// The honest clients: none is taken for one that sends a batch again.

TEST_F(ReplayedRequestsTest, AnotherDeviceOfTheAccountWhoseSortOrdersAreBehindGoesOnFromItsLogin)
{
    spinLosses(client, manyBatches);
    // The same account on a device of its own, whose sort orders start again from 1.
    WireClient other{client.port};
    other.qid = client.qid;
    other.userId = client.userId;
    other.password = client.password;
    const DataNode login = other.logIn();
    EXPECT_EQ(login["session"]["next_sort_order"].asLong(), manyBatches + 1);
    spinLosses(other, 3);
    // And back on the first device, after its own next login.
    client.logIn();
    spinLosses(client, 3);
    EXPECT_TRUE(live->received("refusal").empty());
}

TEST_F(ReplayedRequestsTest, TheLoginNamesTheFirstSortOrderThatTheAccountTakes)
{
    EXPECT_EQ(client.logIn()["session"]["next_sort_order"].asLong(), 1);
    spinLosses(client, 5);
    EXPECT_EQ(client.logIn()["session"]["next_sort_order"].asLong(), 6);
    start();
    EXPECT_EQ(client.logIn()["session"]["next_sort_order"].asLong(), 6);
    spinLosses(client, 2);
}

TEST_F(ReplayedRequestsTest, ATestersResetOfTheAccountKeepsItsMark)
{
    start(true);
    const DataNode form = spinForm();
    ASSERT_FALSE(eventOf(send(form), "slots_outcome").isNull());
    spinLosses(client, manyBatches);
    client.act("reset_player");
    const int64_t reset = live->credits(client.qid);
    // The reset's own reply is the balance it set; the spin that comes again still moves nothing.
    send(form);
    EXPECT_EQ(live->credits(client.qid), reset);
    spinLosses(client, 2);
}

TEST_F(ReplayedRequestsTest, AnAccountSavedWithItsBatchesInItsRecordKeepsThem)
{
    // An account as the stand-in saved it before its replies were kept apart, and before it had a mark: its latest
    // batches, with their replies, in its own record.
    const DataNode form = spinForm();
    const DataNode first = send(form);
    ASSERT_FALSE(eventOf(first, "slots_outcome").isNull());
    const DataNode actions = DataNode::parse(GameWire::batchText(form).value())["actions"];
    live->withPlayer(
        [&](Player& player) {
            player.record.remove("last_sort_order");
            player.record["applied_batches"] = DataNode::array(
                {DataNode::object({{"digest", sha256Hex(actions.toText())}, {"reply", first.toText()}})});
        },
        client.qid);
    live.reset();
    Files::remove(folder + "/players/" + client.qid + ".replies");
    start();
    client.logIn();

    const DataNode before = account();
    EXPECT_EQ(send(form).toText(), first.toText());
    EXPECT_EQ(account()["credits"], before["credits"]);
    EXPECT_FALSE(account().has("applied_batches"));
    spinLosses(client, 2);
    // Moved where the account keeps its batches now, it is known again after a restart.
    start();
    client.logIn();
    const int64_t credits = live->credits(client.qid);
    EXPECT_EQ(send(form).toText(), first.toText());
    EXPECT_EQ(live->credits(client.qid), credits);
}

} // namespace

} // namespace standin
