#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

namespace standin {

namespace {

/// A guest who has played and then connects to the social network, as the game does it: the network's login makes the
/// account, the guest's own token looks it up, and the account's first login names the guest to upgrade.
class AccountMergeTest : public StandInTest {
protected:
    void SetUp() override
    {
        client.logIn();
        guestQid = client.qid;
        client.act("send_gift_fake",
            DataNode::object({{"to", guestQid}, {"gift_type", "gift_bonus"}, {"slots_game", "orchard01"},
                {"message", "Free spins for you!"}}));
        server.withPlayer([](Player& guest) {
            guest.record["level"] = 7;
            guest.state("slots")["orchard01"]["is_permanent_unlock"] = true;
        });
        guestCredits = server.credits();
    }

    /// Gives the connected account's id.
    std::string connect()
    {
        const DataNode network = client.callService(
            "network/login", DataNode::object({{"network", 1}, {"secret", "a-secret-of-the-network"}}))["data"];
        const std::string userId = network["user_id"].asString();
        const DataNode mapped = client.callService(
            "qids/map", DataNode::object({{"fromNetwork", 1}, {"uids", DataNode::array({DataNode(userId)})}}))["data"];
        // The game's own network, 18, names the account of the network's user.
        const std::string qid = mapped[userId]["18"].asString();
        connected.qid = qid;
        connected.token = network["access_token"].asString();
        DataNode form =
            DataNode::object({{"qid", qid}, {"access_token", connected.token}, {"qid_to_upgrade", guestQid}});
        const DataNode login = connected.postForm("/login", form).json();
        EXPECT_EQ(login["player"]["id"].asString(), qid) << login.toText();
        return qid;
    }

    WireClient connected{server.port()};
    std::string guestQid;
    int64_t guestCredits = 0;
};

TEST_F(AccountMergeTest, ANewAccountTakesTheGuestsProgressAndTheGiftTheGuestLeftItselfNowFromTheAccount)
{
    const std::string qid = connect();
    ASSERT_NE(qid, guestQid);

    server.withPlayer(
        [&](Player& player) {
            EXPECT_EQ(player.record["level"].asInt(), 7);
            EXPECT_TRUE(player.state("slots")["orchard01"]["is_permanent_unlock"].asBool());
            const DataNode& pending = player.state("inbox")["pending"];
            ASSERT_EQ(pending.size(), 1) << player.record.toText();
            EXPECT_EQ(pending.items()[0]["type"].asString(), "gift_bonus");
            // The client keeps only gifts of senders that it knows, and the connected game no longer knows the guest.
            EXPECT_EQ(pending.items()[0]["sender_qid"].asString(), qid);
        },
        qid);
    EXPECT_EQ(server.credits(qid), guestCredits);
    server.withPlayer([](Player& guest) { EXPECT_EQ(guest.state("inbox")["pending"].size(), 0); }, guestQid);
}

} // namespace

} // namespace standin
