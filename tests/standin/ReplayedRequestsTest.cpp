// A batch that comes again, however late, is the batch that was applied: it gets its first reply and moves nothing,
// whether other batches, a new login or a restart of the server came between.

#include "platform/base/Files.h"
#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

#include <functional>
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

    void start()
    {
        live.reset();
        Options started = StandInTest::options();
        started.dataFolder = folder;
        started.testers = {};
        live.emplace(std::move(started));
        live->overrideTables(casino::quietTables());
        client.port = live->port();
    }

    /// The account as the server keeps it.
    DataNode account() const
    {
        DataNode record;
        live->withPlayer([&](Player& player) { record = player.record; });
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

    /// Sends the batch, does what comes between, sends it again and expects the first reply and an unmoved account.
    void expectAppliedOnce(const std::function<void()>& between)
    {
        const DataNode form = spinForm();
        const DataNode first = send(form);
        ASSERT_FALSE(eventOf(first, "slots_outcome").isNull()) << first.toText();
        between();
        const DataNode before = account();
        const DataNode again = send(form);
        EXPECT_EQ(again.toText(), first.toText());
        EXPECT_EQ(account().toText(), before.toText());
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

TEST_F(ReplayedRequestsTest, TheRecordOfAppliedBatchesStaysBoundedOverLongPlay)
{
    const DataNode spin = DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}});
    for (int batch = 0; batch < 300; ++batch)
        client.act("slots_spin15", spin);
    const DataNode applied = account()["applied_batches"];
    EXPECT_LE(applied.size(), 64);
    EXPECT_LE(applied.toText().size(), 300'000U);
}

} // namespace

} // namespace standin
