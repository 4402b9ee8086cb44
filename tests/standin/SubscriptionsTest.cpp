/*
 * Grants purchases straight into the player's server-side state, then acts as the client to see
 * what each purchase opened or left closed. Refusals are read from the reply's text and successes
 * from its events, with the credit balance as a second witness. Expected times count from
 * startTime and the clock is moved by hand, so the steps within a test depend on their order.
 */
#include "standin/core/Player.h"
#include "standin/features/Purchases.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using SubscriptionsTest = StandInTest;
using testing::HasSubstr;

constexpr int64_t day = 86400;

/// Grants the ten-dollar package as the store would, said to come from the subscription center or not.
void buyPackage(Player& player, const std::string& transaction, bool fromCenter)
{
    // This entry must be in place before the grant. Its class is all that tells the two kinds of
    // purchase apart, as the grant gets the same package key for both.
    player.state("purchases")["pre_payments"]["coins_10"] =
        DataNode::object({{"class", fromCenter ? "PopcornSalePackageWithSubscriptions" : "BuyPagePackage"}});
    Purchases::grant(player, {.transactionId = transaction, .packageKey = "coins_10"});
}

TEST_F(SubscriptionsTest, OnlyTheCentersPurchaseSubscribesAndABenefitIsClaimedOncePerDay)
{
    const DataNode login = client.logIn();
    EXPECT_FALSE(login["subscriptions"]["is_subscriber"].asBool());
    EXPECT_EQ(login["subscriptions"]["benefits"].size(), 4);
    // Returns the whole reply, so that a caller can look for a refusal in its text or pick an
    // event out of it.
    const auto claim = [&](const char* benefit) {
        return client.act("subscriptions_benefit_activate", DataNode::object({{"benefit_type", benefit}}));
    };
    EXPECT_THAT(claim("coin_drip").toText(), HasSubstr("Only a subscriber has benefits."));

    server.withPlayer([](Player& player) { buyPackage(player, "t1", false); });
    EXPECT_FALSE(eventOf(client.act("subscriptions_status"), "subscriptions_status")["is_subscriber"].asBool());

    DataNode announced;
    // The event is read in the same callback as the purchase, while it is still the last one in
    // the player's list.
    server.withPlayer([&](Player& player) {
        buyPackage(player, "t2", true);
        announced = player.record.get("events").items().back();
    });
    EXPECT_TRUE(announced["is_subscriber"].asBool());
    EXPECT_EQ(announced["end_ts"].asLong(), startTime + 30 * day);

    const int64_t before = server.credits();
    const DataNode status = eventOf(claim("coin_drip"), "subscriptions_status");
    EXPECT_EQ(server.credits(), before + 50'000);
    // The clock has not been moved yet, so the next claim opens at startTime + 86400.
    EXPECT_EQ(status["benefits"][1]["availability_start_time"].asLong(), startTime + day);
    EXPECT_THAT(claim("coin_drip").toText(), HasSubstr("cannot be claimed now"));
    // Lands exactly on the start time checked above, so the claim that follows also shows that
    // this moment itself is already open.
    server.advanceClock(day);
    eventOf(claim("coin_drip"), "subscriptions_status");
    // Two paid claims of 50,000 each, measured from the first balance: the refused claim between
    // them added nothing.
    EXPECT_EQ(server.credits(), before + 100'000);

    // The daily bonus collects itself only once the benefit runs.
    const auto autoCollect = [&] {
        return client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}, {"auto_collect", true}}));
    };
    EXPECT_THAT(autoCollect().toText(), HasSubstr("cannot collect itself"));
    claim("auto_collect");
    EXPECT_TRUE(eventOf(autoCollect(), "collect_bonus")["is_auto_collect"].asBool());
    // The count is 1 although two collections were tried, because the one refused before the
    // benefit ran is not counted.
    const DataNode counted = eventOf(client.act("subscriptions_status"), "subscriptions_status");
    EXPECT_EQ(counted["benefits"][0]["curr_auto_collects"].asInt(), 1);

    // A month on, the subscription has lapsed.
    server.advanceClock(30 * day);
    // With the day advanced earlier, the clock is now at startTime + 31 days, one day past the
    // announced end.
    EXPECT_FALSE(client.logIn()["subscriptions"]["is_subscriber"].asBool());
    EXPECT_THAT(claim("gift_multiplier").toText(), HasSubstr("Only a subscriber has benefits."));
}

TEST_F(SubscriptionsTest, TheSurpriseFreeSpinsPlayOnceOnTheirMachine)
{
    client.logIn();
    server.withPlayer([](Player& player) { buyPackage(player, "t1", true); });
    // Taken after the purchase, so that the package's own credits stay out of the difference
    // checked below.
    const int64_t before = server.credits();
    const DataNode reply =
        client.act("subscriptions_benefit_activate", DataNode::object({{"benefit_type", "free_spins"}}));
    const DataNode outcome = eventOf(reply, "slots_outcome");
    EXPECT_EQ(outcome["game"].asString(), "orchard01");
    // Shaped as a spin that won the bonus: the bonus is the one outcome inside, and the wrapper names none.
    EXPECT_FALSE(outcome.has("bonus_game")) << outcome.toText();
    ASSERT_EQ(outcome["outcomes"].size(), 1);
    EXPECT_FALSE(outcome["outcomes"][0]["bonus_game"].asString().empty());
    EXPECT_EQ(server.credits(), before + outcome["credits"].asLong());
    EXPECT_TRUE(eventOf(reply, "subscriptions_status")["benefits"][3]["is_active"].asBool());
    EXPECT_THAT(
        client.act("subscriptions_benefit_activate", DataNode::object({{"benefit_type", "free_spins"}})).toText(),
        HasSubstr("cannot be claimed now"));
}

} // namespace
} // namespace standin
