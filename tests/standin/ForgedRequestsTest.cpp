// Requests that the real game never sends, forged to move credits that the player may not move. Each is refused with
// the game server's error block, and the account is left as it was.

#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "standin/features/LinkedVip.h"
#include "standin/features/Rewards.h"
#include "standin/features/Vip.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

#include <functional>

namespace standin {

namespace {

using testing::HasSubstr;

class ForgedRequestsTest : public StandInTest {
protected:
    ForgedRequestsTest() { client.logIn(); }

    DataNode account() const
    {
        DataNode record;
        server.withPlayer([&](Player& player) { record = player.record; });
        return record;
    }

    void change(const std::function<void(Player&)>& work) { server.withPlayer(work); }

    static DataNode spinOf(const std::string& game, int64_t wager = 1000)
    {
        return DataNode::object({{"game", game}, {"flat_wager_amount", wager}});
    }

    /// Sends the action and expects it refused for the reason, with nothing of the account changed.
    void expectRefused(const std::string& type, const DataNode& properties, const std::string& complaint)
    {
        const DataNode before = account();
        const DataNode reply = client.act(type, properties);
        EXPECT_THAT(reply["error"]["message"].asString(), HasSubstr(complaint)) << type << " " << properties.toText();
        EXPECT_EQ(reply["error"]["response"].asString(), "fail");
        EXPECT_FALSE(reply.has("events"));
        EXPECT_EQ(account().toText(), before.toText()) << type << " " << properties.toText();
    }

    void expectSpun(const DataNode& spin)
    {
        const DataNode reply = client.act("slots_spin15", spin);
        EXPECT_FALSE(reply.has("error")) << spin.toText() << ": " << reply["error"]["message"].asString();
        EXPECT_EQ(eventOf(reply, "slots_outcome")["wager"].asLong(), spin["flat_wager_amount"].asLong());
    }
};

TEST_F(ForgedRequestsTest, ASpinOnAMachineNotOpenToThePlayerIsRefusedUntilItOpens)
{
    struct Case {
        const char* what;
        const char* machine;
        const char* complaint;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a level's unlock", "ani02", "opens at level 162",
            [&] { change([](Player& player) { player.record["level"] = 162; }); }},
        {"the VIP room, whatever the level", "temple01", "asks for VIP level 1",
            [&] { change([](Player& player) { Vip::addPoints(player, 150); }); }},
        {"the VIP room's early access, which asks for more", "orbit01", "asks for VIP level 4",
            [&] { change([](Player& player) { Vip::addPoints(player, 20'000); }); }},
        {"the themed lobby's next machine", "cove01", "themed lobby has not opened cove01",
            [&] { change([](Player& player) { player.state("campaigns")["challenge_voz"]["mission"] = 1; }); }},
        {"a machine that our other app promotes", "gen01", "opens with the app pqn",
            [&] { client.act("app_installed", DataNode::object({{"app_id", "pqn"}})); }},
    };
    // The promoted machine's own level is no way in.
    change([](Player& player) { player.record["level"] = 200; });
    expectRefused("slots_spin15", spinOf("gen01"), "opens with the app pqn");
    change([](Player& player) { player.record["level"] = 1; });

    for (const Case& forged : cases) {
        SCOPED_TRACE(forged.what);
        expectRefused("slots_spin15", spinOf(forged.machine), forged.complaint);
        forged.open();
        expectSpun(spinOf(forged.machine));
    }
    // The themed lobby's first machine is open from the start, at any level.
    expectSpun(spinOf("candy01"));
}

// The Sweet Surprize's pick opens its machine, so only a machine that its lobby offers may be picked: any of the main
// lobby's, one that our other app promotes among them, and none of the VIP room's or of the themed lobby's.
TEST_F(ForgedRequestsTest, TheSweetSurprizeIsPickedOnlyFromTheMainLobbyAndOpensThePick)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"likely_to_lapse": {"enabled": true}}})"));
    for (const char* machine : {"temple01", "orbit01", "cove01", "nosuch01"})
        expectRefused("ltl_reengagement_game_select", DataNode::object({{"game_key", machine}}),
            "does not offer the machine " + std::string(machine));
    expectRefused("slots_spin15", spinOf("gen01"), "opens with the app pqn");
    client.act("ltl_reengagement_game_select", DataNode::object({{"game_key", "gen01"}}));
    expectSpun(spinOf("gen01"));
}

// A machine picked from a choice of unlocks is open for good, whatever else it asks for, so only a machine that the
// choice lists may be picked: one of the main lobby's, and none of the VIP room's or of the themed lobby's.
TEST_F(ForgedRequestsTest, AChoiceOfUnlocksOpensOnlyAMachineThatItLists)
{
    change([](Player& player) {
        player.state("game_unlocks")["offers"]["unlock_1"] =
            DataNode::object({{"feature_name", "generic"}, {"game_count", 1}});
    });
    const auto pick = [](const char* machine) {
        return DataNode::object({{"event", "unlock_1"}, {"game_key", machine}});
    };
    for (const char* machine : {"temple01", "orbit01", "cove01"})
        expectRefused(
            "select_game_unlock", pick(machine), "The choice does not offer the machine " + std::string(machine));
    expectRefused("slots_spin15", spinOf("ani02"), "opens at level");
    EXPECT_FALSE(client.act("select_game_unlock", pick("ani02")).has("error"));
    expectSpun(spinOf("ani02"));
}

// A choice of two unlocks opens two machines: one picked twice would take both picks for one.
TEST_F(ForgedRequestsTest, AChoiceOfUnlocksTakesEachMachineOnce)
{
    change([](Player& player) {
        player.state("game_unlocks")["offers"]["unlock_2"] =
            DataNode::object({{"feature_name", "generic"}, {"game_count", 2}});
    });
    const auto pick = [](const char* machines) {
        return DataNode::object({{"event", "unlock_2"}, {"game_key", machines}});
    };
    expectRefused("select_game_unlock", pick("ani02,ani02"), "The machine ani02 is chosen twice.");
    EXPECT_FALSE(client.act("select_game_unlock", pick("ani02,ani03")).has("error"));
    expectSpun(spinOf("ani02"));
    expectSpun(spinOf("ani03"));
}

TEST_F(ForgedRequestsTest, EveryWayThatTheGameOpensAMachineOpensItsSpins)
{
    const auto expectOpenedBy = [&](const char* machine, const std::function<void()>& open) {
        SCOPED_TRACE(machine);
        expectRefused("slots_spin15", spinOf(machine), "opens at level");
        open();
        expectSpun(spinOf(machine));
    };
    expectOpenedBy("ani02", [&] {
        server.overrideTables(DataNode::parse(R"({"live_data": {"UNLOCK_ALL_GAMES": true,
            "UNLOCK_ALL_GAMES_START_TS": 1, "UNLOCK_ALL_GAMES_END_TS": 2000000000}})"));
    });
    server.overrideTables(DataNode::parse(R"({"live_data": {"UNLOCK_ALL_GAMES": false}})"));
    expectOpenedBy("ani03", [&] {
        server.overrideTables(DataNode::parse(R"({"settings": {"likely_to_lapse": {"enabled": true}}})"));
        client.act("ltl_reengagement_game_select", DataNode::object({{"game_key", "ani03"}}));
    });
    expectOpenedBy("aurora01",
        [&] { change([](Player& player) { player.state("slots")["aurora01"]["is_permanent_unlock"] = true; }); });
}

TEST_F(ForgedRequestsTest, ABetOutsideWhatTheMachineAndTheLevelAllowIsRefused)
{
    // Orchard has the standard set; Reef is given the high-limit one, whose first bets open below the ladder's level.
    server.overrideTables(DataNode::parse(R"({"machines": {"reef01": {"wager_set": "high_limit"}}})"));
    struct Case {
        const char* machine;
        int64_t wager;
        int level;
        bool isAllowed;
    };
    const Case cases[] = {
        {"orchard01", 1500, 99, false}, // on no list
        {"orchard01", 5000, 1, true},
        {"orchard01", 10000, 2, false}, // the ladder opens it at level 3
        {"orchard01", 10000, 3, true},
        {"orchard01", 1000000, 79, false},
        {"orchard01", 1000000, 80, true}, // the max bet of level 80
        {"reef01", 1000, 50, false}, // on the ladder, but not in this machine's set
        {"reef01", 10000, 1, true}, // the set opens it at level 1
        {"reef01", 100000, 29, false}, // the set leaves its level to the ladder
        {"reef01", 100000, 30, true},
    };
    server.setCredits(10'000'000);
    for (const Case& bet : cases) {
        SCOPED_TRACE(std::string(bet.machine) + " " + std::to_string(bet.wager) + " at " + std::to_string(bet.level));
        change([&](Player& player) { player.record["level"] = bet.level; });
        if (bet.isAllowed)
            expectSpun(spinOf(bet.machine, bet.wager));
        else
            expectRefused("slots_spin15", spinOf(bet.machine, bet.wager), "Invalid wager");
    }
}

TEST_F(ForgedRequestsTest, ASpinOfMoreThanThePlayerHoldsIsRefused)
{
    server.setCredits(4999);
    expectRefused("slots_spin15", spinOf("orchard01", 5000), "Not enough credits.");
    server.setCredits(5000);
    expectSpun(spinOf("orchard01", 5000));
}

TEST_F(ForgedRequestsTest, APickOrCollectOfABonusOrPrizeNotInPlayIsRefused)
{
    struct Case {
        const char* type;
        const char* properties;
        const char* complaint;
    };
    const Case cases[] = {
        {"accept_credits", R"({"event": "gift_99"})", "There is no such gift."},
        {"play_bonus_game5", R"({"event": "gift_99", "bonus_type": "gifting"})", "There is no such bonus game."},
        {"play_bonus_choice_game2", R"({"game": "orchard01", "bonus_game": "orchard01_freespin",
            "bonus_game_group": "orchard01_choice", "bet_multiplier": 1000})",
            "The spin offered no such choice."},
        {"collect_bonus", R"({"bonus": "mega_bonus"})", "There is no such bonus."},
        {"quest_play_final_wheel_game", "{}", "There is no final wheel to play."},
        {"coin_sweepstakes_collect", R"({"event": "sweepstakes_1"})", "Nothing is owed for that drawing."},
        {"claim_feed", R"({"access_key": "forged"})", "cannot be claimed"},
        {"reward_claim", R"({"event": "grant_99"})", "There is no grant grant_99 to claim."},
        {"claim_race_tournament_award", R"({"event": "tournament-orchard01-1"})", "There is no tournament award"},
        {"reactivate_friend_accepted", R"({"event": "reactivate_1"})", "Nothing is owed for reactivate_1."},
        {"accept_reward_for_vip_phone_num", R"({"event": "vip_phone_1"})", "There is no such reward."},
        {"network_connect_accept_incentive", R"({"event": "incentive_1"})", "There is no such incentive."},
        {"one_time_charm_grant_accept", R"({"event": "charm_grant_1"})", "There is no such grant of charms."},
        {"subscriptions_benefit_activate", R"({"benefit": "daily_bonus"})", "Only a subscriber has benefits."},
        {"play_vip_gifted_freespin_game", "{}", "No VIP free spins are offered."},
    };
    for (const Case& collect : cases)
        expectRefused(collect.type, DataNode::parse(collect.properties), collect.complaint);
    // A race win's claim with no win waiting is answered, not refused, so that the spins batched with it still play:
    // it pays nothing.
    const int64_t credits = account()["credits"].asLong();
    const DataNode reply = client.act("leaderboard_claim_win", DataNode::parse(R"({"event": "race-win-1"})"));
    EXPECT_FALSE(reply.has("error")) << reply["error"]["message"].asString();
    EXPECT_EQ(account()["credits"].asLong(), credits);
}

TEST_F(ForgedRequestsTest, APrizeAlreadyPaidIsRefusedWhenCollectedAgain)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"gifted_spins_vip_multiplier": {"enabled": "true"}}},
        "settings": {"vip_gifted_spins": {"game": "orchard01"}}})"));
    change([](Player& player) {
        Inbox::deliver(player, DataNode::object({{"type", "gift_credits"}, {"sender_qid", "friend"}, {"amount", 100}}));
        Rewards::grant(player, DataNode::parse(R"({"name": "test", "reward": [{"type": "credits", "amount": 500}]})"));
        player.state("tournaments")["pending"]["tournament-orchard01-1"] = 700;
    });
    const DataNode announced = client.act("get_static_buffs_data");
    const std::string gift = eventOf(announced, "gift_credits")["event"].asString();
    const std::string grant = eventOf(announced, "reward_grant")["event"].asString();
    struct Case {
        const char* type;
        DataNode properties;
        const char* complaint;
    };
    const Case cases[] = {
        {"accept_credits", DataNode::object({{"event", gift}}), "There is no such gift."},
        {"reward_claim", DataNode::object({{"event", grant}}), "There is no grant"},
        {"claim_race_tournament_award", DataNode::object({{"event", "tournament-orchard01-1"}}),
            "There is no tournament award"},
        {"collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}, {"auto_collect", false}}),
            "The daily bonus is not ready."},
        {"play_vip_gifted_freespin_game", DataNode::object(), "The VIP free spins have been played."},
    };
    for (const Case& collect : cases) {
        SCOPED_TRACE(collect.type);
        const int64_t before = server.credits();
        EXPECT_FALSE(client.act(collect.type, collect.properties).has("error"));
        EXPECT_GT(server.credits(), before);
        expectRefused(collect.type, collect.properties, collect.complaint);
    }
}

// The game asks for a phone number only of the players in its experiment: nobody else is paid for one, and the invited
// are paid once.
TEST_F(ForgedRequestsTest, APhoneNumberIsPaidForOnlyToAnInvitedPlayerAndOnce)
{
    const DataNode phone =
        DataNode::parse(R"({"phone_num": "5551234567", "first_name": "Ann", "last_name": "Lee", "send_sms": "0"})");
    expectRefused("update_vip_data", phone, "No reward is offered for a phone number.");
    expectRefused("accept_reward_for_vip_phone_num", DataNode::parse(R"({"event": "vip_phone_reward_1"})"),
        "There is no such reward.");

    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"vip_phone_number": {"enabled": "true"}}}})"));
    const DataNode offered = eventOf(client.act("update_vip_data", phone), "reward_for_vip_phone_num");
    ASSERT_GT(offered["coin_amt"].asLong(), 0);
    const DataNode accept = DataNode::object({{"event", offered["event"]}});
    const int64_t before = server.credits();
    EXPECT_FALSE(client.act("accept_reward_for_vip_phone_num", accept).has("error"));
    EXPECT_EQ(server.credits(), before + offered["coin_amt"].asLong());
    expectRefused("accept_reward_for_vip_phone_num", accept, "The reward has been paid.");
}

// The login hands back the game's own marks beside the server's (a reward paid, VIP spins played, logging turned on),
// so a save takes only the marks that the game saves: a forged one would stop the VIP phone reward being offered.
TEST_F(ForgedRequestsTest, OnlyTheMarksThatTheGameSavesAreTakenFromIt)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"vip_phone_number": {"enabled": "true"}}}})"));
    const auto mark = [](const char* key, const char* value) {
        return DataNode::object({{"mytimestamp_key", key}, {"mytimestamp_value", value}});
    };
    for (const char* key : {"reward_for_vip_phone_num", "vip_gifted_freespin_ts", "force_logging", "anything", ""})
        expectRefused("save_mytimestamp", mark(key, "1"), "is not the client's to save");
    const DataNode phone =
        DataNode::parse(R"({"phone_num": "5551234567", "first_name": "Ann", "last_name": "Lee", "send_sms": "0"})");
    EXPECT_FALSE(eventOf(client.act("update_vip_data", phone), "reward_for_vip_phone_num").isNull());

    EXPECT_FALSE(client.act("save_mytimestamp", mark("daily_challenge_announcement_seen", "")).has("error"));
    EXPECT_FALSE(client.act("save_mytimestamp", mark("daily_challenge_over_seen", "2027-01-01 00:00:00")).has("error"));
    const DataNode marks = client.logIn()["player"]["my_timestamps"];
    EXPECT_EQ(marks.toText(),
        DataNode::object({{"daily_challenge_announcement_seen", "2027-01-15 08:00:00"},
                             {"daily_challenge_over_seen", "2027-01-01 00:00:00"}})
            .toText());
}

// The game offers to share free spins only after they are won on the machine being played, so a share from a machine
// that the sender cannot spin is forged, and leaves nothing in the friend's inbox.
TEST_F(ForgedRequestsTest, FreeSpinsAreSharedOnlyFromAMachineOpenToTheSender)
{
    WireClient friendClient{server.port()};
    friendClient.logIn();
    // The sender is again the player whom the account's helpers read.
    client.logIn();
    const auto giftsReceived = [&] { return eventsWaitingOf("gift_bonus", friendClient.qid); };
    const DataNode share = DataNode::object({{"gift_type", "send_gift_bonus"}, {"to", friendClient.qid},
        {"slots_game", "oz01"}, {"bonus_game", "oz01_free_spins"}, {"message", "Play my spins!"}});

    expectRefused("send_gift", share, "The machine oz01 opens at level 125.");
    EXPECT_EQ(giftsReceived(), 0);

    change([](Player& player) { player.record["level"] = 125; });
    const DataNode reply = client.act("send_gift", share);
    EXPECT_FALSE(reply.has("error")) << reply["error"]["message"].asString();
    EXPECT_EQ(giftsReceived(), 1);
}

TEST_F(ForgedRequestsTest, AFeedPostOfFreeSpinsValidatedAgainShowsTheSpinsFirstDealtAndBooksThem)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"rewards": {"feed": {"enabled": true}}}})"));
    const auto validate = [&] {
        const DataNode reply = client.act("validate_feed", DataNode::object({{"access_key", "cleo_free_spins"}}));
        const DataNode verdict = eventOf(reply, "feed_validated");
        EXPECT_EQ(verdict["message_key"].asString(), "success");
        return verdict["bonus_game_outcome"];
    };
    const DataNode first = validate();
    ASSERT_TRUE(first.isObject());
    // Each validation used to deal fresh spins, so a client could validate until it was shown a win it liked.
    for (int again = 0; again < 5; ++again)
        EXPECT_EQ(validate().toText(), first.toText());

    const int64_t before = server.credits();
    client.act("claim_feed", DataNode::object({{"access_key", "cleo_free_spins"}}));
    EXPECT_EQ(server.credits(), before + first["credits"].asLong());
}

// The love week's reward of each day is a feed post that the client validates only on its own day, so no other
// day's pays; one validated on its day still pays when its claim comes after midnight.
TEST_F(ForgedRequestsTest, ALoveWeekRewardPaysOnlyOnItsOwnDay)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"player_love_week": {"enabled": "true"}}}})"));
    const auto validate = [&](const char* key) {
        return eventOf(client.act("validate_feed", DataNode::object({{"access_key", key}})), "feed_validated")
            .get("message_key")
            .asString();
    };
    const DataNode thirdDays = DataNode::object({{"access_key", "plw_sweetheart_day3"}});
    EXPECT_NE(validate("plw_sweetheart_day3"), "success");
    expectRefused("claim_feed", thirdDays, "cannot be claimed");

    server.advanceClock(3 * 86'400);
    EXPECT_NE(validate("plw_sweetheart_day4"), "success");
    EXPECT_EQ(validate("plw_sweetheart_day3"), "success");
    server.advanceClock(86'400);
    const int64_t before = server.credits();
    EXPECT_FALSE(client.act("claim_feed", thirdDays).has("error"));
    EXPECT_EQ(server.credits(), before + 2'000);
    expectRefused("claim_feed", thirdDays, "cannot be claimed");
}

// The day data tells how many players shared the day's link, so a player who shares it again is counted once.
TEST_F(ForgedRequestsTest, APlayerWhoSharesTheLoveWeeksLinkAgainIsCountedOnceADay)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"player_love_week": {"enabled": "true"}}}})"));
    const auto shareCount = [&] {
        return eventOf(client.act("get_player_love_data"), "player_love_data")["day_data"]["share_count"].asLong();
    };
    for (int day = 0; day < 2; ++day) {
        const int64_t before = shareCount();
        for (int again = 0; again < 3; ++again)
            client.act("increment_player_love_share_count");
        EXPECT_EQ(shareCount(), before + 1) << "day " << day;
        server.advanceClock(86'400);
    }
}

TEST_F(ForgedRequestsTest, TheIncentiveForLinkingTheVipNetworkIsPaidOnceHoweverOftenThePlayerLinksAgain)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"linked_vip": {"connect_incentive": 5000}}})"));
    const auto link = [&] {
        client.act("network_connect", DataNode::object({{"email", "ann@example.com"}}));
        change([](Player& player) { LinkedVip::confirmEmail(player); });
    };
    link();
    const DataNode accept = DataNode::object({{"event", "network_incentive_1"}});
    const int64_t before = server.credits();
    EXPECT_FALSE(client.act("network_connect_accept_incentive", accept).has("error"));
    EXPECT_EQ(server.credits(), before + 5'000);

    for (const char* unlink : {"network_disconnect", "network_cancel_pending_authorization"}) {
        SCOPED_TRACE(unlink);
        client.act(unlink);
        EXPECT_EQ(account()["features"]["linked_vip"].get("status").asString("nothing"), "nothing");
        link();
        EXPECT_TRUE(account()["features"]["linked_vip"]["status"].asString() == "connected");
        expectRefused("network_connect_accept_incentive", accept, "The incentive has been paid.");
    }
}

// The lobby and the connect dialog promise what the login names for linking, so once the incentive is paid the login
// promises nothing; one offered and left unaccepted is offered again when the player links again, and paid once.
TEST_F(ForgedRequestsTest, TheLoginPromisesTheLinkingIncentiveOnlyUntilItIsPaid)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"linked_vip": {"connect_incentive": 5000}}})"));
    const auto promised = [&] { return client.logIn()["player"]["network_connect_incentive"]["credits"].asLong(); };
    const auto linkAndHear = [&] {
        client.act("network_connect", DataNode::object({{"email", "ann@example.com"}}));
        change([](Player& player) { LinkedVip::confirmEmail(player); });
        return eventOf(client.act("network_get_state"), "network_connect_incentive");
    };
    EXPECT_EQ(promised(), 5'000);
    const DataNode offered = linkAndHear();
    EXPECT_EQ(offered["incentive"]["credits"].asLong(), 5'000);

    client.act("network_disconnect");
    const DataNode offeredAgain = linkAndHear();
    EXPECT_EQ(offeredAgain["event"].asString(), offered["event"].asString());
    EXPECT_EQ(offeredAgain["incentive"]["credits"].asLong(), 5'000);
    EXPECT_EQ(promised(), 5'000);

    const int64_t before = server.credits();
    EXPECT_FALSE(
        client.act("network_connect_accept_incentive", DataNode::object({{"event", offered["event"]}})).has("error"));
    EXPECT_EQ(server.credits(), before + 5'000);
    EXPECT_EQ(promised(), 0);
    client.act("network_disconnect");
    EXPECT_TRUE(linkAndHear().isNull()) << "a paid incentive is not offered again";
}

// The login lists each held charm by its key beside the charm meter, so a key that names no charm is kept nowhere.
TEST_F(ForgedRequestsTest, AnActivationOfNoCharmKeepsNothing)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"charms": {"enabled": true, "meter_step": 10}}})"));
    change([](Player& player) { player.state("charms")["meter"] = 40; });
    client.logIn();
    const DataNode held = account()["features"]["charms"];
    const DataNode reply = client.act("charm_activate", DataNode::object({{"charm_key", "charm_meter_percent"}}));
    EXPECT_EQ(eventOf(reply, "charm_activate_failed")["charm_key"].asString(), "charm_meter_percent");
    EXPECT_EQ(account()["features"]["charms"].toText(), held.toText());
    EXPECT_EQ(client.logIn()["charms"]["charm_meter_percent"].asDouble(), 40);
}

// The choice of charms after a purchase shows each charm that a purchase may choose once, leaves the deprecated out,
// and shows the social network's only to its players: a choice of anything else is refused.
TEST_F(ForgedRequestsTest, ACharmChosenWithAPurchaseIsOneThatTheChoiceShowedAndEachOnlyOnce)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"charms": {"enabled": true}}, "global": {"charms": [
        {"key_name": "xp_boost_2x", "base_type": "modify_xp", "rarity": 1},
        {"key_name": "unlock_all_games", "base_type": "unlock_all_games", "rarity": 3},
        {"key_name": "old_luck", "base_type": "modify_xp", "rarity": -1},
        {"key_name": "friends_luck", "base_type": "modify_xp", "rarity": 2, "is_social": true}]}})"));
    change([](Player& player) { player.state("charms")["purchase_offers"]["charms_with_purchase_1"] = 2; });
    const auto choice = [](const char* keys) {
        return DataNode::object({{"event", "charms_with_purchase_1"}, {"charm_keys", keys}});
    };
    expectRefused(
        "select_charms", choice("unlock_all_games,unlock_all_games"), "The charm unlock_all_games is chosen twice.");
    expectRefused("select_charms", choice("xp_boost_2x,old_luck"), "The charm old_luck cannot be chosen");
    expectRefused("select_charms", choice("friends_luck,xp_boost_2x"), "The charm friends_luck cannot be chosen");
    EXPECT_FALSE(client.act("select_charms", choice("unlock_all_games,xp_boost_2x")).has("error"));
    EXPECT_EQ(account()["features"]["charms"]["held"]["unlock_all_games"]["count"].asInt(), 1);
}

} // namespace

} // namespace standin
