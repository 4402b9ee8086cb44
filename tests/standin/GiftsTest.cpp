#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/features/Charms.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

class GiftsTest : public StandInTest {
protected:
    void SetUp() override
    {
        friendClient.logIn();
        client.logIn();
        server.withPlayer([this](Player& player) {
            returnAmount = player.world.content.table("global")["constants"]["credit_send_return_amount"].asLong();
        });
    }

    void send(const std::string& giftType, const std::string& to)
    {
        const DataNode reply =
            client.act("send_gift", DataNode::object({{"gift_type", giftType}, {"to", to}, {"message", "For you"}}));
        ASSERT_TRUE(reply.has("events")) << reply.toText();
    }

    int receivedByTheFriend(const std::string& type) const
    {
        int received = 0;
        server.withPlayer(
            [&](Player& player) {
                for (const DataNode& event : player.record.get("events").items())
                    received += event["type"].asString() == type ? 1 : 0;
            },
            friendClient.qid);
        return received;
    }

    WireClient friendClient{server.port()};
    int64_t returnAmount = 0;
};

// A friend takes one gift of each kind a day from the player: a send that names the friend again the same day gives
// nothing, and pays the sender back as any send does while the day's allowance lasts.
TEST_F(GiftsTest, AFriendGetsOneGiftOfEachKindADay)
{
    const int64_t start = server.credits(client.qid);
    send("send_credits", friendClient.qid);
    EXPECT_EQ(receivedByTheFriend("gift_credits"), 1);
    EXPECT_EQ(server.credits(client.qid), start + returnAmount);

    send("send_credits", friendClient.qid);
    EXPECT_EQ(receivedByTheFriend("gift_credits"), 1) << "The same friend again gets nothing.";
    EXPECT_EQ(server.credits(client.qid), start + 2 * returnAmount);

    send("ask_for_credits", friendClient.qid);
    send("ask_for_credits", friendClient.qid);
    EXPECT_EQ(receivedByTheFriend("ask_for_credits"), 1) << "Each kind is counted on its own.";

    server.advanceClock(86400);
    send("send_credits", friendClient.qid);
    send("ask_for_credits", friendClient.qid);
    EXPECT_EQ(receivedByTheFriend("gift_credits"), 2);
    EXPECT_EQ(receivedByTheFriend("ask_for_credits"), 2);
    EXPECT_EQ(server.credits(client.qid), start + 3 * returnAmount);
}

// Charms go to as many friends a day as the limit allows; the reply to a send past it names the friends it did not
// reach, and the friend list then offers none.
TEST_F(GiftsTest, CharmsPastTheDaysLimitAreRefusedInTheReply)
{
    server.overrideTables(DataNode::parse(R"({"global": {"constants": {"daily_charm_gifts_limit": 2}}})"));
    WireClient second{server.port()};
    WireClient third{server.port()};
    second.logIn();
    third.logIn();
    const auto sendCharm = [&](const std::string& to) {
        return client.act("send_gift",
            DataNode::object(
                {{"gift_type", "send_charm"}, {"to", to}, {"charm_type", "xp_boost_2x"}, {"message", "A charm"}}));
    };
    const auto refusals = [](const DataNode& reply) {
        List<DataNode> found;
        for (const DataNode& event : reply["events"].items()) {
            if (event["type"].asString() == "send_gift_refused")
                found.push_back(event);
        }
        return found;
    };

    EXPECT_TRUE(refusals(sendCharm(friendClient.qid)).empty());
    const List<DataNode> refused = refusals(sendCharm(second.qid + "," + third.qid));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused[0]["gift_type"].asString(), "send_charm");
    EXPECT_EQ(refused[0]["to"].asString(), third.qid);
    EXPECT_EQ(refused[0]["reason"].asString(), "daily_limit");
    EXPECT_EQ(receivedByTheFriend("gift_charm"), 1);
    server.withPlayer([](Player& player) { EXPECT_FALSE(Charms::canSendCharm(player)); }, client.qid);

    // A send of credits is not a charm's, and is not refused.
    EXPECT_TRUE(
        refusals(client.act("send_gift",
                     DataNode::object({{"gift_type", "send_credits"}, {"to", third.qid}, {"message", "Coins"}})))
            .empty());
    server.advanceClock(86400);
    EXPECT_TRUE(refusals(sendCharm(third.qid)).empty()) << "A new day, a new limit.";
}

} // namespace
} // namespace standin
