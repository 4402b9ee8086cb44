/*
 * Plays and accepts gifts through a client's requests until the server refuses one, to check how
 * many it lets a player take in a day. Gifts are put straight into the inbox, and the requests
 * then name them as "gift_1", "gift_2" and so on in the order of delivery. What is left of the
 * day's limit is read from the reply to a login, so each check of it logs in again.
 */
#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "standin/features/Purchases.h"
#include "standin/features/Vip.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using GiftAcceptLimitsTest = StandInTest;
using testing::HasSubstr;

constexpr int64_t day = 86400;

// Bonus games go in before credit gifts and so take the lower event numbers: in an empty inbox, 3
// and 0 give gift_1 to gift_3, and 0 and 26 give gift_1 to gift_26.
void deliverGifts(StandIn& server, int bonusGames, int creditGifts)
{
    server.withPlayer([&](Player& player) {
        for (int i = 0; i < bonusGames; ++i)
            Inbox::deliver(player,
                DataNode::object({{"type", "gift_bonus"}, {"sender_qid", "friend"}, {"slots_game", "orchard01"},
                    {"bonus_game", "free_spins"}}));
        for (int i = 0; i < creditGifts; ++i)
            Inbox::deliver(
                player, DataNode::object({{"type", "gift_credits"}, {"sender_qid", "friend"}, {"amount", 10}}));
    });
}

DataNode playGiftedBonus(WireClient& client, int event)
{
    return client.act(
        "play_bonus_game5", DataNode::object({{"event", "gift_" + std::to_string(event)}, {"bonus_type", "gifting"}}));
}

DataNode acceptCredits(WireClient& client, int event)
{
    return client.act("accept_credits", DataNode::object({{"event", "gift_" + std::to_string(event)}}));
}

TEST_F(GiftAcceptLimitsTest, GiftedBonusGamesStopAtTheDaysLimitTheLoginNamed)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"inbox": {"accept_limits": {"send_gift_bonus": 2}}}})"));
    EXPECT_EQ(client.logIn()["player"]["request_limits"]["send_gift_bonus"].asInt(), 2);
    deliverGifts(server, 3, 0);

    EXPECT_FALSE(eventOf(playGiftedBonus(client, 1), "slots_outcome").isNull());
    EXPECT_FALSE(eventOf(playGiftedBonus(client, 2), "slots_outcome").isNull());
    // The figure is what remains, not the limit itself: 2 less the two games just played.
    EXPECT_EQ(client.logIn()["player"]["request_limits"]["send_gift_bonus"].asInt(), 0);

    // Read after the two paid games, so that a refusal which still paid would show.
    const int64_t before = server.credits();
    EXPECT_THAT(playGiftedBonus(client, 3).toText(), HasSubstr("No more bonus games can be accepted today."));
    EXPECT_EQ(server.credits(), before);

    // The refused game stays in the inbox for another day.
    server.advanceClock(day);
    EXPECT_EQ(client.logIn()["player"]["request_limits"]["send_gift_bonus"].asInt(), 2);
    // The same event that was refused the day before, which shows that the refusal did not use it
    // up.
    EXPECT_FALSE(eventOf(playGiftedBonus(client, 3), "slots_outcome").isNull());
}

TEST_F(GiftAcceptLimitsTest, AHigherVipLevelAndTheGiftMultiplierRaiseTheLimitsAsTheClientDoes)
{
    // The live VIP table: the first level accepts 20 credit gifts and 5 bonus games a day, the second 25 and 7.
    const auto limits = [&] { return client.logIn()["player"]["request_limits"]; };
    EXPECT_EQ(limits()["send_credits"].asInt(), 20);
    EXPECT_EQ(limits()["send_gift_bonus"].asInt(), 5);

    server.withPlayer([](Player& player) { Vip::addPoints(player, 150); });
    EXPECT_EQ(limits()["send_credits"].asInt(), 25);
    EXPECT_EQ(limits()["send_gift_bonus"].asInt(), 7);
    // One more than the second level's 25, so that the last gift meets the limit.
    deliverGifts(server, 0, 26);
    for (int event = 1; event <= 25; ++event)
        EXPECT_FALSE(acceptCredits(client, event).has("error")) << "gift " << event;
    EXPECT_THAT(acceptCredits(client, 26).toText(), HasSubstr("No more credit gifts can be accepted today."));

    // A subscriber whose gift multiplier runs may accept the subscription's figure, 200 a day.
    server.withPlayer([](Player& player) {
        // The pending payment has to be there under the same key, coins_10, before the grant below
        // names that package.
        player.state("purchases")["pre_payments"]["coins_10"] =
            DataNode::object({{"class", "PopcornSalePackageWithSubscriptions"}});
        Purchases::grant(player, {.transactionId = "t1", .packageKey = "coins_10"});
    });
    // The purchase alone is not enough: the limit stays below 175 until the benefit is activated.
    EXPECT_LT(limits()["send_credits"].asInt(), 200 - 25);
    client.act("subscriptions_benefit_activate", DataNode::object({{"benefit_type", "gift_multiplier"}}));
    // The 25 gifts accepted earlier still count against the raised limit, which leaves 200 - 25 =
    // 175.
    EXPECT_EQ(limits()["send_credits"].asInt(), 200 - 25);
    EXPECT_FALSE(acceptCredits(client, 26).has("error"));
}

} // namespace
} // namespace standin
