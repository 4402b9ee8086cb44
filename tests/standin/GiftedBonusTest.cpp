/*
 * Checks both ends of a gifted bonus game: playing one from the inbox, and sharing free spins that
 * land in another player's inbox. Requests are posted as forms, so that a refusal can be looked
 * for in the reply's text, while a played game is read from the same kind of reply as JSON.
 * Balances and inbox counts taken around each request show that a refused one changes nothing.
 */
#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using GiftedBonusTest = StandInTest;
using testing::HasSubstr;

TEST_F(GiftedBonusTest, AGiftedBonusPaysItsFreeSpinsOnceAndOnlyForItsOwnEvent)
{
    client.logIn();
    server.withPlayer([](Player& player) {
        // The order matters: the bonus delivered first becomes gift_1 and the credit gift gift_2,
        // the names that the requests below use.
        Inbox::deliver(player,
            DataNode::object({{"type", "gift_bonus"}, {"sender_qid", "friend"}, {"slots_game", "orchard01"},
                {"bonus_game", "free_spins"}}));
        Inbox::deliver(player, DataNode::object({{"type", "gift_credits"}, {"sender_qid", "friend"}, {"amount", 10}}));
    });
    const auto play = [&](const char* event) {
        return client.postForm("/game.php",
            client.batchForm(DataNode::array(
                {DataNode::object({{"type", "play_bonus_game5"}, {"event", event}, {"bonus_type", "gifting"}})})));
    };

    // A credit gift is not a bonus game, and is left to be accepted.
    EXPECT_THAT(play("gift_2").body, HasSubstr("There is no such bonus game."));

    // Taken once the credit gift has been refused, so the difference below is the bonus game's
    // alone.
    const int64_t before = server.credits();
    const DataNode outcome = eventOf(play("gift_1").json(), "slots_outcome");
    ASSERT_FALSE(outcome.isNull());
    EXPECT_EQ(outcome["game"].asString(), "orchard01");
    const DataNode& bonus = outcome["outcomes"][0];
    EXPECT_EQ(bonus["outcome_type"].asString(), "bonus_game");
    EXPECT_GE(bonus["outcomes"].size(), 10);
    for (const DataNode& spin : bonus["outcomes"].items())
        EXPECT_EQ(spin["outcome_type"].asString(), "free_spin");
    // The balance rises by exactly the credits reported, so no wager is taken for the gifted
    // spins.
    EXPECT_EQ(outcome["credits"].asLong(), server.credits() - before);

    const WireClient::Reply again = play("gift_1");
    EXPECT_THAT(again.body, HasSubstr("There is no such bonus game."));
    // The balance still holds one payment: the second request for gift_1 added nothing.
    EXPECT_EQ(server.credits(), before + outcome["credits"].asLong());
}

TEST_F(GiftedBonusTest, SharedFreeSpinsReachTheFriendOnlyFromAMachineThatGivesThem)
{
    client.logIn();
    // A second account on the same server, logged in before its qid is used as the gift's
    // receiver.
    WireClient friendClient{server.port()};
    friendClient.logIn();
    const auto received = [&] { return eventsWaitingOf("gift_bonus", friendClient.qid); };
    // Only the machine differs between calls, and the bonus game's name is built from it, as in
    // "orchard01_free_spins".
    const auto share = [&](const char* game) {
        return client.postForm("/game.php",
            client.batchForm(DataNode::array({DataNode::object({{"type", "send_gift"}, {"gift_type", "send_gift_bonus"},
                {"to", friendClient.qid}, {"slots_game", game}, {"bonus_game", std::string(game) + "_free_spins"},
                {"message", "Play my spins!"}})})));
    };

    share("orchard01");
    // Stops the test here if nothing arrived, since the check below reads the last event of the
    // friend's record.
    ASSERT_EQ(received(), 1);
    server.withPlayer(
        [&](Player& player) {
            const DataNode& gift = player.record.get("events").items().back();
            EXPECT_EQ(gift["slots_game"].asString(), "orchard01");
            EXPECT_EQ(gift["sender_qid"].asString(), client.qid);
        },
        friendClient.qid);

    // A machine without free spins to give, and one that does not exist, leave nothing in the friend's inbox.
    EXPECT_THAT(share("arcana01").body, HasSubstr("arcana01 has no free spins to share."));
    EXPECT_THAT(share("nowhere01").body, HasSubstr("Unknown game: nowhere01"));
    // Still the one gift from orchard01 after two refused shares.
    EXPECT_EQ(received(), 1);
}

} // namespace
} // namespace standin
