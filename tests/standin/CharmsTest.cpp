/*
 * Checks how charms are won, granted, bought, gifted and started, and what a running one changes.
 * A test sets the tables first, logs in, acts through the client, and reads the result from the
 * events of a reply or from a fresh login. Purchases and friends' gifts are put straight into the
 * server's player instead. Charms run out by the server's clock, which the tests move by hand, so
 * the order of activations and clock moves decides which charm is running at each check.
 */
#include "tests/standin/WireClient.h"

#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "standin/features/Purchases.h"

namespace standin {
namespace {

class CharmsTest : public StandInTest {
public:
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    // Forces the outcome anew before each spin, by default a loss, and returns the whole reply so
    // that a test can pick out the events it needs.
    DataNode spin(const std::string& outcome = "loss")
    {
        server.force("orchard01", outcome);
        return client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
    }

    // Success and failure both come back as events of the reply, charm_activated or
    // charm_activate_failed, so the caller looks for the one it expects.
    DataNode activate(const std::string& key)
    {
        return client.act("charm_activate", DataNode::object({{"charm_key", key}}));
    }

    // Logs in again on each call, so the count is the one that the server tells at login.
    int heldCount(const std::string& key) { return client.logIn()["charms"][key]["count"].asInt(); }
};

TEST_F(CharmsTest, PaidSpinsFillTheMeterAndAFullOneWinsACharmFromTheMetersPayTable)
{
    // With a step of 40 the meter goes 40, 80 and then past 100, so the third spin is the one that
    // wins.
    serve(R"({"settings": {"charms": {"enabled": true, "meter_step": 40}}})");
    EXPECT_EQ(client.logIn()["charms"]["charm_meter_percent"].asInt(), 0);
    EXPECT_EQ(eventOf(spin(), "charm_update")["charm_meter_percent"].asInt(), 40);
    EXPECT_FALSE(eventOf(spin(), "charm_outcome2").has("charm_key"));

    const DataNode reply = spin();
    const DataNode won = eventOf(reply, "charm_outcome2");
    ASSERT_TRUE(won.has("charm_key"));
    EXPECT_EQ(won["bonus_game_pay_table"].asString(), "charms_meter");
    EXPECT_EQ(won["event"].asString(), "charm_1");
    // The meter shows full, then starts again.
    EXPECT_EQ(eventOf(reply, "charm_update")["charm_meter_percent"].asInt(), 100);
    // The 20 by which three steps overshoot are not carried over: the meter starts again from 0.
    // Without delayed redemption the charm is held at once.
    const DataNode login = client.logIn();
    EXPECT_EQ(login["charms"]["charm_meter_percent"].asInt(), 0);
    EXPECT_EQ(login["charms"][won["charm_key"].asString()]["count"].asInt(), 1);
    EXPECT_FALSE(login["charms"].has("delayed"));
}

// A step of a fraction fills the meter over hundreds of spins, and the last of them fills it whole, though the
// fractions add up to a hair under a hundred.
TEST_F(CharmsTest, AStepOfAFractionFillsTheMeterOnTheSpinThatCompletesIt)
{
    // 0.4 x 250 = 100, so the 250th spin must win and none before it.
    serve(R"({"settings": {"charms": {"enabled": true, "meter_step": 0.4}}})");
    client.logIn();
    EXPECT_DOUBLE_EQ(eventOf(spin(), "charm_update")["charm_meter_percent"].asDouble(), 0.4);
    // Runs spins 2 to 249, which leaves the meter at 249 x 0.4 = 99.6.
    for (int paid = 2; paid < 250; ++paid)
        ASSERT_FALSE(eventOf(spin(), "charm_outcome2").has("charm_key")) << "spin " << paid;
    // The tolerance allows for the rounding that repeated addition of 0.4 brings.
    EXPECT_NEAR(client.logIn()["charms"]["charm_meter_percent"].asDouble(), 99.6, 1e-9);

    const DataNode reply = spin();
    EXPECT_TRUE(eventOf(reply, "charm_outcome2").has("charm_key")) << "the 250th";
    // Compared exactly, unlike the 99.6 above: the full meter is told as 100 and not as the
    // rounded sum.
    EXPECT_EQ(eventOf(reply, "charm_update")["charm_meter_percent"].asDouble(), 100);
    EXPECT_EQ(client.logIn()["charms"]["charm_meter_percent"].asDouble(), 0);
}

TEST_F(CharmsTest, InDelayedRedemptionAWinWaitsInTheGiftChestUntilRevealedAndCanBeSpentFromThere)
{
    // A step of 100 makes the first spin win.
    serve(R"({"settings": {"charms": {"enabled": true, "meter_step": 100}},
        "login": {"irka": {"delayed_charm_redemption": {"enabled": true}}}})");
    client.logIn();
    const std::string key = eventOf(spin(), "charm_outcome2")["charm_key"].asString();
    const DataNode delayed = client.logIn()["charms"]["delayed"];
    ASSERT_EQ(delayed.size(), 1);
    EXPECT_EQ(delayed[0]["charm_key"].asString(), key);
    EXPECT_EQ(heldCount(key), 0);

    // Names the win by its event, which moves the charm from the delayed list to the held ones:
    // the list goes from 1 to 0 and the count from 0 to 1.
    client.act("handle_charm_outcome", DataNode::object({{"event", "charm_1"}}));
    EXPECT_EQ(client.logIn()["charms"]["delayed"].size(), 0);
    EXPECT_EQ(heldCount(key), 1);
}

TEST_F(CharmsTest, TheExperienceCharmDoublesWhatSpinsEarnAndRunsOutOnTheClock)
{
    // A step of 1 keeps the meter far from full over the three spins, so no charm is won that
    // could blur the counts.
    serve(R"({"settings": {"levels": {"max_level": 1}, "charms": {"enabled": true, "meter_step": 1,
        "starting": {"xp_boost_2x": 1}}}})");
    const int64_t before = client.logIn()["player"]["experience"].asLong();
    spin();
    const int64_t plain = client.logIn()["player"]["experience"].asLong() - before;
    // Without this a plain gain of 0 would let the doubled check pass as 0 = 2 x 0.
    ASSERT_GT(plain, 0);

    EXPECT_TRUE(eventOf(activate("xp_boost_2x"), "charm_activated").has("charm_data"));
    // The single starting charm was used up by the first activation.
    EXPECT_TRUE(eventOf(activate("xp_boost_2x"), "charm_activate_failed").has("charm_key")) << "none left";
    const int64_t during = client.logIn()["player"]["experience"].asLong();
    spin();
    EXPECT_EQ(client.logIn()["player"]["experience"].asLong() - during, 2 * plain);
    EXPECT_TRUE(client.logIn()["charms"]["xp_boost_2x"]["active"].asBool());

    // An hour on, the charm has run out and a spin earns the plain amount again.
    server.advanceClock(3600);
    const int64_t after = client.logIn()["player"]["experience"].asLong();
    spin();
    EXPECT_EQ(client.logIn()["player"]["experience"].asLong() - after, plain);
}

TEST_F(CharmsTest, TheGiftCharmsRaiseTheDaysAcceptsButTheLoginLeavesTheExtraToTheClient)
{
    serve(R"({"settings": {"inbox": {"accept_limits": {"send_credits": 10, "send_gift_bonus": 4}},
        "charms": {"enabled": true, "renew_seconds": 0, "starting": {"gift_limits_2x": 1, "extra_gifts_5": 1}}},
        "global": {"vip_new_levels": [{"level_number": 0, "free_spin_bonus_limit": 10,
            "credit_gift_bonus_limit": 20}]}})");
    EXPECT_EQ(client.logIn()["player"]["request_limits"]["send_credits"].asInt(), 10);
    activate("gift_limits_2x");
    // The server would accept 30, and the client adds the 20 as it restores the charm.
    const DataNode limits = client.logIn()["player"]["request_limits"];
    EXPECT_EQ(limits["send_credits"].asInt(), 10);
    EXPECT_EQ(limits["send_gift_bonus"].asInt(), 4);

    // The last check shows the second charm running, so the unchanged 10 is read while it is in
    // force.
    server.advanceClock(3600);
    activate("extra_gifts_5");
    EXPECT_EQ(client.logIn()["player"]["request_limits"]["send_credits"].asInt(), 10);
    EXPECT_TRUE(client.logIn()["charms"]["extra_gifts_5"]["active"].asBool());
}

TEST_F(CharmsTest, TheFreeCoinsCharmOnlyShortensTheWaitForTheDailyBonus)
{
    serve(R"({"settings": {"charms": {"enabled": true, "renew_seconds": 0,
        "starting": {"claim_free_coins_30": 2}}}})");
    client.logIn();
    client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}, {"auto_collect", false}}));
    // Takes the first timer that has a seconds_left, or -1 when none has, which no check below
    // accepts.
    const auto secondsLeft = [&] {
        const DataNode login = client.logIn();
        for (const DataNode& timer : login["player"]["timers"].items()) {
            if (timer.has("seconds_left"))
                return timer["seconds_left"].asLong();
        }
        return int64_t{-1};
    };
    // The wait must start out longer than the charm's 1800 seconds, or the cut to 1800 would prove
    // nothing.
    ASSERT_GT(secondsLeft(), 1800);
    activate("claim_free_coins_30");
    EXPECT_EQ(secondsLeft(), 1800);

    // After 1200 seconds 600 of the 1800 remain. The second charm must leave them alone, as
    // setting the wait to 1800 again would lengthen it.
    server.advanceClock(1800 - 600);
    activate("claim_free_coins_30");
    EXPECT_EQ(secondsLeft(), 600);
}

TEST_F(CharmsTest, AOneTimeGrantIsOfferedUntilAccepted)
{
    serve(R"({"settings": {"charms": {"enabled": true,
        "one_time_grant": [{"charm_key": "vip_points_2x", "count": 2}]}}})");
    const DataNode login = client.logIn();
    ASSERT_TRUE(eventOf(client.act("get_vip_status"), "one_time_charm_grant").has("charms"))
        << "rides on the first reply";
    // The grant's event carries its type as its name, and accepting it adds the whole count of 2.
    client.act("one_time_charm_grant_accept", DataNode::object({{"event", "one_time_charm_grant"}}));
    EXPECT_EQ(heldCount("vip_points_2x"), 2);
    EXPECT_FALSE(eventOf(client.act("get_vip_status"), "one_time_charm_grant").has("charms"));
    // A repeated accept is answered with an error, as the grant is gone after the first.
    EXPECT_EQ(client.act("one_time_charm_grant_accept", DataNode::object({{"event", "one_time_charm_grant"}}))
                  .get("error")
                  .get("message")
                  .asString(),
        "There is no such grant of charms.");
}

TEST_F(CharmsTest, APurchaseInTheFreeCharmsWindowOffersCharmsToChooseOnce)
{
    // Grants the purchase directly and then searches the player's stored events, returning null
    // when no offer is among them. An older offer still stored would be found too, so the null
    // after the second purchase also shows that the first offer was removed.
    const auto purchase = [&](const std::string& transaction) {
        DataNode offer;
        server.withPlayer([&](Player& player) {
            Purchases::grant(player, {.transactionId = transaction, .packageKey = "coins_10"});
            for (const DataNode& event : player.record.get("events").items()) {
                if (event["type"].asString() == "select_charms_with_purchase")
                    offer = event;
            }
        });
        return offer;
    };
    serve(R"({"settings": {"levels": {"max_level": 1}, "charms": {"enabled": true, "with_purchase": 2}},
        "login": {"irka": {"charm_with_purchase": {"enabled": true}}, "braq": {"1": {"57": {"parameters": {
            "charms_availability_start_date": 1, "charms_availability_end_date": 1800003600}}}}}})");
    client.logIn();
    const DataNode offer = purchase("t1");
    ASSERT_EQ(offer["count"].asInt(), 2);
    const std::string event = offer["event"].asString();
    // Returns the error's message, which is empty when the choice was accepted.
    const auto choose = [&](const char* keys) {
        return client.act("select_charms", DataNode::object({{"event", event}, {"charm_keys", keys}}))
            .get("error")
            .get("message")
            .asString();
    };
    EXPECT_EQ(choose("xp_boost_2x"), "The offer was of 2 charms.");
    // Two keys satisfy the count, so this refusal comes from the unknown key. Nothing is given for
    // the valid key beside it: its count is 1 after the accepted choice, not 2.
    EXPECT_EQ(choose("xp_boost_2x,no_such"), "The charm no_such cannot be chosen with a purchase.");
    EXPECT_EQ(choose("xp_boost_2x,unlock_all_games"), "");
    EXPECT_EQ(heldCount("xp_boost_2x"), 1);
    EXPECT_EQ(heldCount("unlock_all_games"), 1);
    EXPECT_EQ(choose("xp_boost_2x,unlock_all_games"), "No charms were offered as " + event + ".");

    // Once the window has closed a purchase brings none.
    server.advanceClock(7200);
    client.logIn();
    EXPECT_TRUE(purchase("t2").isNull());
}

TEST_F(CharmsTest, AFriendsCharmStartsAsItIsAcceptedAndStaysInTheInboxWhileAnotherRuns)
{
    serve(R"({"settings": {"charms": {"enabled": true, "renew_seconds": 0, "starting": {"vip_points_2x": 1}}}})");
    client.logIn();
    // The two gifts are named gift_1 and gift_2 in the order of delivery.
    server.withPlayer([](Player& player) {
        for (int i = 0; i < 2; ++i)
            Inbox::deliver(player,
                DataNode::object(
                    {{"type", "gift_charm"}, {"sender_qid", "friend"}, {"charm_type", "unlock_all_games"}}));
    });
    activate("vip_points_2x");
    const auto accept = [&](const char* event) {
        return client.act("accept_credits", DataNode::object({{"event", event}, {"activate_charm", 1}}));
    };
    // The player's own charm is still running, so the gift cannot start. It stays in the inbox,
    // which is why the same event succeeds once the clock has moved on.
    EXPECT_TRUE(eventOf(accept("gift_1"), "charm_activate_failed").has("charm_key"));
    server.advanceClock(7200);
    EXPECT_EQ(eventOf(accept("gift_1"), "charm_activated")["charm_data"]["key"].asString(), "unlock_all_games");
    EXPECT_EQ(accept("gift_1").get("error").get("message").asString(), "There is no such gift.");

    // Accepted without starting it, the other is kept.
    client.act("accept_credits", DataNode::object({{"event", "gift_2"}}));
    // The count is 1 and not 2, because the charm of gift_1 started at once and was never added to
    // the held ones.
    EXPECT_EQ(heldCount("unlock_all_games"), 1);
}

TEST_F(CharmsTest, TheVipCharmMultipliesThePointsOfALevelUp)
{
    serve(R"({"settings": {"levels": {"vip_points": 5}, "charms": {"enabled": true,
        "starting": {"vip_points_2x": 1}}}})");
    // Measures the gain of one level as a difference between two logins, so points from the
    // earlier call do not matter: 5 plain, then 5 x 2 = 10 under the charm.
    const auto pointsOfALevel = [&] {
        const int64_t before = client.logIn()["player"]["vip_points"].asLong();
        client.act("add_levels", DataNode::object({{"levels", 1}}));
        return client.logIn()["player"]["vip_points"].asLong() - before;
    };
    EXPECT_EQ(pointsOfALevel(), 5);
    activate("vip_points_2x");
    EXPECT_EQ(pointsOfALevel(), 10);
}

} // namespace
} // namespace standin
