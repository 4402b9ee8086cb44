#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

#include <map>

namespace standin {
namespace {

constexpr const char* giftMachine = "gen08";

/// A small recipe whose every present is known here, so that each booking can be worked out by hand.
constexpr const char* recipe =
    R"({"settings": {"levels": {"max_level": 1}, "mystery_gifts": {"enabled": true, "every": 1,
    "rounds": [
        {"contents": [{"id": 1, "multiplier": 1, "continue": true}, {"id": 2, "credits": 5},
            {"id": 3, "bonus_game": "mystery_gift_wheel"}, {"id": 4, "bonus_game": "mystery_gift_scratch_card"}]},
        {"contents": [{"id": 12, "credits": 3}, {"id": 13, "bonus_game": "mystery_gift_wheel"}]}],
    "wheel_pay_table": "mystery_gift_wheel_8",
    "wheels": [{"key_name": "mystery_gift_wheel_8", "slices": [2, 5, 3, 10, 2, 25, 4, 50]}],
    "scratch_card": {"pay_table": "mystery_gift_scratch_card", "stars": 9, "cards": [
        {"id": "s2", "credits": 2}, {"id": "s5", "credits": 5}, {"id": "s10", "credits": 10}, {"id": "s25", "credits": 25}]}}}})";

class MysteryGiftsTest : public StandInTest {
public:
    void SetUp() override
    {
        server.overrideTables(DataNode::parse(recipe));
        client.logIn();
    }

    // A shape of 0 leaves force_mystery_gift out of the request, so the server's own rules decide
    // whether a gift comes. The spin itself is forced to lose, so the balance moves by the wager
    // alone until a summary is seen.
    DataNode spin(int shape, int64_t wager = 3000, const std::string& game = giftMachine)
    {
        casino::openMachineForGood(server, game);
        server.force(game, "loss");
        DataNode spin = DataNode::object({{"game", game}, {"flat_wager_amount", wager}});
        if (shape)
            spin["force_mystery_gift"] = shape;
        return client.act("slots_spin15", spin);
    }

    // The reply is dropped: callers judge the effect by the server's credits.
    void seen(const std::string& event) { client.act("bonus_game_summary_seen", DataNode::object({{"event", event}})); }
};

/// What a gift pays by the recipe above: the bet, times one plus each double bet, times what it ends on.
int64_t workedOut(const DataNode& gift, int64_t wager)
{
    // Presents that end a gift with a fixed multiplier, by win_id. These three tables repeat the
    // recipe's numbers and must change with it.
    const std::map<int, int64_t> plain = {{2, 5}, {12, 3}};
    const List<int64_t> wedges = {2, 5, 3, 10, 2, 25, 4, 50};
    const std::map<std::string, int64_t> cards = {{"s2", 2}, {"s5", 5}, {"s10", 10}, {"s25", 25}};
    int64_t betMultiplier = 1;
    for (const DataNode& round : gift["outcomes"].items()) {
        const int id = round["win_id"].asInt();
        // A double bet pays nothing itself and leads on to the next round's present; any other
        // present ends the gift.
        if (id == 1) {
            ++betMultiplier;
            continue;
        }
        if (plain.contains(id))
            return wager * betMultiplier * plain.at(id);
        const DataNode& game = round["outcomes"][0];
        // A wheel's win_id counts from one, hence the minus one: win_id 4 is the wedge of 10, so a
        // bet of 3,000 with no double bet pays 30,000.
        if (game["bonus_game"].asString() == "mystery_gift_wheel")
            return wager * betMultiplier * wedges[game["outcomes"][0]["win_id"].asInt() - 1];
        // The last pick is the value that matched, so it alone sets the pay: picks ending on s5
        // turn 3,000 into 15,000.
        const auto& picks = game["outcomes"][0]["picks"].items();
        return wager * betMultiplier * cards.at(picks.back().asString());
    }
    return 0;
}

TEST_F(MysteryGiftsTest, EachShapeIsBookedAsTheBetTimesBothMultipliersAndPaidOnceOnItsSummary)
{
    struct Shape {
        int key;
        List<int> presents;
    };
    for (const Shape& shape : {Shape{1, {2}}, Shape{2, {1, 12}}, Shape{3, {3}}, Shape{4, {4}}}) {
        // Read afresh for each shape, so what the shape before it paid stays out of the sum.
        const int64_t start = server.credits();
        const DataNode reply = spin(shape.key);
        const DataNode outcome = eventOf(reply, "slots_outcome");
        ASSERT_EQ(outcome["mystery_gifts"].size(), 1);
        const DataNode& gift = outcome["mystery_gifts"][0];
        List<int> presents;
        for (const DataNode& round : gift["outcomes"].items())
            presents.push_back(round["win_id"].asInt());
        EXPECT_EQ(presents, shape.presents) << "shape " << shape.key;
        EXPECT_EQ(eventOf(reply, "pending_bonus_summary_id")["event"], gift["event"]);
        EXPECT_EQ(server.credits(), start - 3000) << "Nothing is paid before the gift is opened.";

        const std::string event = gift["event"].asString();
        // The repeat must not pay a second time, and an event that belongs to no gift must pay
        // nothing. The balance is compared only after all three.
        for (const std::string& each : {event, event, std::string("some_other_bonus")})
            seen(each);
        EXPECT_EQ(server.credits(), start - 3000 + workedOut(gift, 3000)) << gift.toText();
    }
    // A double bet then three: 3,000 × 2 × 3.
    EXPECT_EQ(workedOut(eventOf(spin(2), "slots_outcome")["mystery_gifts"][0], 3000), 18000);
}

TEST_F(MysteryGiftsTest, AScratchCardEndsOnTheFirstValueFoundTwiceAndFillsTheOtherStars)
{
    // One card shows only one draw, so thirty are looked at.
    for (int card = 0; card < 30; ++card) {
        const DataNode game = eventOf(spin(4), "slots_outcome")["mystery_gifts"][0]["outcomes"][0]["outcomes"][0];
        ASSERT_EQ(game["bonus_game"].asString(), "mystery_gift_scratch_card");
        const auto& picks = game["outcomes"][0]["picks"].items();
        const auto& reveals = game["outcomes"][0]["reveals"].items();
        std::map<std::string, int> shown;
        for (int pick = 0; pick < picks.count(); ++pick) {
            const int times = ++shown[picks[pick].asString()];
            // Checked both ways: the last pick must be a second find, and no earlier pick may be
            // one. For s5, s2, s5 the counts run 1, 1, 2. With four values on offer, a match comes
            // by the fifth pick at the latest.
            EXPECT_EQ(times == 2, pick == picks.count() - 1) << game.toText();
        }
        // The counts carry on from the picks, so the winning value, already shown twice, fails
        // here if it turns up again, and no other value may make a second pair of three.
        for (const DataNode& reveal : reveals)
            EXPECT_LE(++shown[reveal.asString()], 2) << game.toText();
        EXPECT_LE(picks.count() + reveals.count(), 9);
    }
}

TEST_F(MysteryGiftsTest, OnlyQualifyingSpinsOfTheFeaturesMachinesCarryGifts)
{
    EXPECT_FALSE(eventOf(spin(0, 1000), "slots_outcome").has("mystery_gifts")) << "1,000 is below the gift's 3,000.";
    EXPECT_TRUE(eventOf(spin(0, 3000), "slots_outcome").has("mystery_gifts"));
    // Asking for a shape does not get round the rules: another machine gives no gift even when one
    // is forced, and neither does the feature once it is switched off below.
    EXPECT_FALSE(eventOf(spin(1, 3000, "orchard01"), "slots_outcome").has("mystery_gifts"));
    server.overrideTables(DataNode::parse(R"({"settings": {"mystery_gifts": {"enabled": false}}})"));
    EXPECT_FALSE(eventOf(spin(1), "slots_outcome").has("mystery_gifts"));
}

TEST_F(MysteryGiftsTest, TheGiftsSummaryIsQueuedAfterThatOfTheSpinsBonus)
{
    // The spin helper always forces a loss, so this request is built by hand to have the machine's
    // bonus and a gift in one reply.
    casino::openMachineForGood(server, giftMachine);
    server.force(giftMachine, "free_spins");
    const DataNode reply = client.act("slots_spin15",
        DataNode::object({{"game", giftMachine}, {"flat_wager_amount", 3000}, {"force_mystery_gift", 1}}));
    // Both summaries share one event type, so the whole list is walked, keeping the reply's order.
    List<std::string> pending;
    for (const DataNode& event : reply["events"].items()) {
        if (event["type"].asString() == "pending_bonus_summary_id")
            pending.push_back(event["event"].asString());
    }
    ASSERT_EQ(pending.count(), 2);
    EXPECT_TRUE(pending[0].starts_with("bonus_")) << pending[0];
    EXPECT_TRUE(pending[1].starts_with("mystery_gift_")) << pending[1];
}

} // namespace
TEST_F(MysteryGiftsTest, TheChanceCharmAndTheLiveWindowRaiseTheChanceOnlyWhileTheyRun)
{
    // Never a gift at the usual rate, always one at the raised rate.
    server.overrideTables(DataNode::parse(R"({"settings": {"mystery_gifts": {"every": 1e12, "raised_every": 1},
        "charms": {"enabled": true, "renew_seconds": 0, "starting": {"mystery_gift_chance": 2}}}})"));
    client.logIn();
    // No shape is forced, so only the chance decides. A reply without gifts adds 0.
    const auto giftsIn = [&](int spins) {
        int gifts = 0;
        for (int i = 0; i < spins; ++i)
            gifts += eventOf(spin(0), "slots_outcome")["mystery_gifts"].size();
        return gifts;
    };
    EXPECT_EQ(giftsIn(10), 0);
    ASSERT_TRUE(eventOf(
        client.act("charm_activate", DataNode::object({{"charm_key", "mystery_gift_chance"}})), "charm_activated")
            .has("charm_data"));
    EXPECT_EQ(giftsIn(10), 10);
    // Half an hour is enough to end the charm.
    server.advanceClock(1800);
    EXPECT_EQ(giftsIn(10), 0) << "the charm has run out";

    DataNode live = DataNode::parse(R"({"live_data": {"INCREASE_MYSTERY_GIFT_ENABLED": true}})");
    // The clock already stands 1,800 seconds past startTime, so the window is half gone when it is
    // laid over the server. The last advance lands exactly on its end, which counts as outside.
    live["live_data"]["INCREASE_MYSTERY_GIFT_CHANCE_START_TIMESTAMP"] = startTime;
    live["live_data"]["INCREASE_MYSTERY_GIFT_CHANCE_END_TIMESTAMP"] = startTime + 3600;
    server.overrideTables(live);
    EXPECT_EQ(giftsIn(10), 10);
    EXPECT_TRUE(eventOf(
        client.act("charm_activate", DataNode::object({{"charm_key", "mystery_gift_chance"}})), "charm_activate_failed")
            .has("charm_key"))
        << "the charm does not run over the live window";
    server.advanceClock(1800);
    EXPECT_EQ(giftsIn(10), 0) << "the live window has ended";
}

} // namespace standin
