#include "standin/backend/NetworkUsers.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "tests/standin/WireClient.h"

namespace standin {

namespace {

/// The day's bonus at level 1 on the first day: 20,000 and its 10 % streak bonus, with no VIP bonus.
class FriendsBonusTest : public StandInTest {
protected:
    /// `playing` of the player's friends play the game, and one more does not; the bonus is ready on its first day.
    void prepare(bool connected, int playing)
    {
        DataNode friends = DataNode::array({DataNode::object({{"name", "Nora Quill"}, {"installed", false}})});
        for (int i = 0; i < playing; ++i)
            friends.push(DataNode::object({{"name", "Friend " + std::to_string(i)}, {"installed", true}}));
        server.overrideTables(
            DataNode::object({{"settings", DataNode::object({{"social", DataNode::object({{"friends", friends}})}})}}));
        server.withPlayer([connected](Player& player) {
            player.state("daily_bonus") = DataNode::object();
            player.state("identity") = connected ? DataNode::object({{"network", NetworkUsers::socialNetwork},
                                                       {"user_id", "200000000"}, {"name", "Pat Doe"}})
                                                 : DataNode::object();
        });
    }
};

TEST_F(FriendsBonusTest, PaysAShareOfTheBaseAmountForEachFriendWhoPlaysUpToTheCap)
{
    client.logIn();
    struct Case {
        bool connected;
        int playing;
        double percent;
        int64_t credits;
    };
    for (const Case& c : {Case{false, 3, 0, 22'000}, Case{true, 0, 0, 22'000}, Case{true, 3, 15, 25'000},
             Case{true, 10, 50, 32'000}, Case{true, 12, 50, 32'000}}) {
        SCOPED_TRACE(testing::Message() << "connected " << c.connected << ", " << c.playing << " playing");
        prepare(c.connected, c.playing);
        const int64_t before = server.credits();
        const DataNode reply =
            eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}})), "collect_bonus");
        ASSERT_EQ(reply["base_amount"].asLong(), 20'000);
        ASSERT_EQ(reply["vip_bonus_pct"].asDouble(), 0);
        EXPECT_EQ(reply["friend_bonus_pct"].asDouble(), c.percent);
        EXPECT_EQ(reply["credits"].asLong(), c.credits);
        EXPECT_EQ(server.credits() - before, c.credits);
    }
}

TEST_F(FriendsBonusTest, TheSuperStreakPaysTheFriendsBonusInCreditsByTheSameRule)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"super_streak": {"enabled": "true"}}}})"));
    client.logIn();
    prepare(true, 3);
    const int64_t before = server.credits();
    const DataNode outcome =
        eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}})), "timer_outcome");
    ASSERT_FALSE(outcome.isNull());
    EXPECT_EQ(outcome["active_friend_bonus"].asLong(), 3'000);
    EXPECT_EQ(outcome["vip_level_bonus"].asLong(), 0);
    // The wheels and the day's 1,000 make up the rest of what the player was paid.
    EXPECT_GE(server.credits() - before, 3'000 + 1'000);
}

} // namespace

} // namespace standin
