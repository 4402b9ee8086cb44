#include "standin/core/Player.h"
#include "standin/core/World.h"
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

} // namespace
} // namespace standin
