/*
 * Spins a machine that can bring a big slice gift and checks the gift's picks, its wheel and its
 * payout. A gift has two rounds: the picks change the wedges or the bet multiplier, then the wheel
 * gives one or more results. The spin takes the wager at once, but the gift is paid only when its
 * summary is reported as seen. The tests therefore work out the win from the gift's own data and
 * compare the credits before and after that report.
 */
#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

#include <algorithm>

namespace standin {
namespace {

constexpr const char* machine = "forest01";
// The bet of each big slice spin, and the one that winOf() multiplies; the two must stay the same.
constexpr int64_t wager = 3000;

/// The forced shapes of the stand-in's big slice, as the machine's developer keys name them.
enum Forced { BIG_SLICE_STOP = 1, STORM = 2, GOLD_PLUS_ONE = 3, DOUBLE_UP = 4, COPPER_PLUS_ONE = 5, NEW_BIG_SLICE = 6 };

class BigSliceTest : public StandInTest {
public:
    void SetUp() override
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
        client.logIn();
    }

    // Forces a loss on the machine, so that changes in credits come from the wager and the gift.
    // With 0 no gift is asked for, and whether one comes is left to the server's settings.
    DataNode spin(int forced = 0)
    {
        casino::openMachineForGood(server, machine);
        server.force(machine, "loss");
        DataNode action = DataNode::object({{"game", machine}, {"flat_wager_amount", wager}});
        if (forced > 0)
            action["force_mystery_gift"] = forced;
        return client.act("slots_spin15", action);
    }

    static DataNode giftOf(const DataNode& reply) { return eventOf(reply, "slots_outcome")["mystery_gifts"][0]; }

    /// Pays the gift as the client does, by saying that its summary has shown.
    void seeSummary(const DataNode& gift)
    {
        // The gift is named by its event, so reporting the same one again does not pay it twice.
        client.act("bonus_game_summary_seen", DataNode::object({{"event", gift["event"]}}));
    }

    /// The win the client works out: the bet, times the wager multiplier of the last pick that set one, times the
    /// sum of the wheel's results.
    static int64_t winOf(const DataNode& gift)
    {
        // A later multiplier replaces an earlier one, and picks without one leave it alone. Picks
        // of 2 and then 3 with wheel results of 10 and 4 give 3,000 * 3 * 14 = 126,000.
        int64_t betMultiplier = 1;
        for (const DataNode& pick : gift["rounds"][0]["selected"].items()) {
            if (pick["multiplier"].asLong() >= 1)
                betMultiplier = pick["multiplier"].asLong();
        }
        int64_t multiplier = 0;
        for (const DataNode& result : gift["rounds"][1]["selected"].items())
            multiplier += result["credits"].asLong(1);
        return wager * betMultiplier * multiplier;
    }
};

/// The wedges' multipliers after the picks' modifiers, from the pay table's.
std::map<std::string, int64_t> wedgesAfter(const DataNode& gift)
{
    // Must match the pay table, since the modifiers list just the wedges they change. Both kinds
    // of change state the wedge's new value and not a difference, so they are applied by plain
    // assignment, in the order of the picks.
    std::map<std::string, int64_t> wedges = {{"w1", 2}, {"w2", 5}, {"w3", 3}, {"w4", 10}, {"w5", 4}, {"w6", 50},
        {"w7", 2}, {"w8", 8}, {"w9", 3}, {"w10", 15}, {"w11", 4}, {"w12", 20}};
    for (const DataNode& pick : gift["rounds"][0]["selected"].items()) {
        for (const DataNode& modifier : pick["modifiers"].items()) {
            for (const DataNode& change : modifier["win_modifiers"].items())
                wedges[change["win_id"].asString()] = change.has("credits_after_replace")
                    ? change["credits_after_replace"].asLong()
                    : change["credits_after_add"].asLong();
        }
    }
    return wedges;
}

TEST_F(BigSliceTest, EachForcedShapeChangesTheWheelByItsRuleAndPaysOnceAtItsSummary)
{
    struct Case {
        int forced;
        const char* key;
        std::map<std::string, int64_t> changed;
    };
    // Lists the changed wedges with their new values: w10 goes from 15 to 16 by the gold shape and
    // to 30 by doubling. The wedge of 50, w6, is missing because neither of these changes it.
    const Case cases[] = {
        {GOLD_PLUS_ONE, "plus_1_even_new_one", {{"w2", 6}, {"w4", 11}, {"w8", 9}, {"w10", 16}, {"w12", 21}}},
        {COPPER_PLUS_ONE, "plus_1_odd_new_one", {{"w1", 3}, {"w3", 4}, {"w5", 5}, {"w7", 3}, {"w9", 4}, {"w11", 5}}},
        {DOUBLE_UP, "double_up",
            {{"w1", 4}, {"w2", 10}, {"w3", 6}, {"w4", 20}, {"w5", 8}, {"w7", 4}, {"w8", 16}, {"w9", 6}, {"w10", 30},
                {"w11", 8}, {"w12", 40}}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.key);
        // The account is shared by all cases, so the balance is read anew before each spin.
        const int64_t start = server.credits();
        const DataNode gift = giftOf(spin(shape.forced));
        EXPECT_EQ(gift["bonus_game_pay_table"].asString(), "big_slice_wheel");
        const DataNode& picks = gift["rounds"][0];
        EXPECT_EQ(picks["selected"].size() + picks["unselected"].size(), 6);
        // The forced shape shows in the first pick; the picks after it are free and may change the
        // wheel again.
        const DataNode& first = picks["selected"][0]["modifiers"][0];
        EXPECT_EQ(first["key_name"].asString(), shape.key);
        std::map<std::string, int64_t> changed;
        for (const DataNode& change : first["win_modifiers"].items())
            changed[change["win_id"].asString()] = change["credits_after_add"].asLong();
        EXPECT_EQ(changed, shape.changed);
        // The round ends on its one spin pick.
        const DataNode& last = picks["selected"][picks["selected"].size() - 1];
        EXPECT_EQ(last["multiplier"].asLong(), 0);
        EXPECT_EQ(last["modifiers"].size(), 0);
        // The wheel's result is what its wedge holds once every pick has changed the wheel.
        const DataNode& stop = gift["rounds"][1]["selected"][0];
        // With the doubling as the only change, for example, a stop on w8 must hold 16 and not the
        // pay table's 8.
        EXPECT_EQ(stop["credits"].asLong(), wedgesAfter(gift)[stop["win_id"].asString()]);

        EXPECT_EQ(server.credits(), start - wager) << "Nothing is paid before the summary.";
        // Reported twice on purpose: the balance below allows for one payment.
        seeSummary(gift);
        seeSummary(gift);
        EXPECT_EQ(server.credits(), start - wager + winOf(gift));
    }
}

TEST_F(BigSliceTest, ABigSliceTurnsAWedgeIntoFiftyAndTheForcedStopLandsOnOne)
{
    for (const int forced : {BIG_SLICE_STOP, NEW_BIG_SLICE}) {
        const DataNode gift = giftOf(spin(forced));
        const DataNode& change = gift["rounds"][0]["selected"][0]["modifiers"][0]["win_modifiers"][0];
        EXPECT_EQ(change["credits_after_replace"].asLong(), 50);
        EXPECT_NE(change["win_id"].asString(), "w6") << "The pay table's own big slice is one already.";
        // The other shape makes the new wedge but leaves the wheel free to stop elsewhere, so its
        // result is not checked.
        if (forced == BIG_SLICE_STOP)
            EXPECT_EQ(gift["rounds"][1]["selected"][0]["credits"].asLong(), 50);
        seeSummary(gift);
    }
}

TEST_F(BigSliceTest, TheStormStrikesASecondWedgeWhoseMultiplierIsAddedWhileTheRaisedChanceRuns)
{
    const int64_t start = server.credits();
    const DataNode forced = giftOf(spin(STORM));
    const DataNode& results = forced["rounds"][1]["selected"];
    ASSERT_EQ(results.size(), 2);
    EXPECT_NE(results[0]["win_id"].asString(), results[1]["win_id"].asString());
    seeSummary(forced);
    EXPECT_EQ(server.credits(), start - wager + winOf(forced));
    // Shows that the second result is added to the first: had it replaced it, the win at the plain
    // bet would be equal to this amount.
    EXPECT_GT(winOf(forced), wager * results[1]["credits"].asLong());

    // Outside its window a gift has one result; inside it, for a player of the experiment, two.
    EXPECT_EQ(giftOf(spin(GOLD_PLUS_ONE))["rounds"][1]["selected"].size(), 1);
    // The raised chance needs the experiment, the live switch and a current time inside the
    // window. The two times are filled in below because they depend on the test's clock.
    DataNode storm = DataNode::parse(R"({"login": {"irka": {"big_slice_increase_chance": {"enabled": true}}},
        "live_data": {"INCREASE_BIG_SLICE_ENABLED": true}})");
    storm["live_data"]["INCREASE_BIG_SLICE_CHANCE_START_TIMESTAMP"] = startTime - 60;
    storm["live_data"]["INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP"] = startTime + 3600;
    // Takes effect on the next spin, without a new login.
    server.overrideTables(storm);
    EXPECT_EQ(giftOf(spin(GOLD_PLUS_ONE))["rounds"][1]["selected"].size(), 2);
}

TEST_F(BigSliceTest, TheGiftsEventIsQueuedAfterTheSpinsOwnBonus)
{
    // This is forced before spin() forces its loss, so the free spins are what plays, and the
    // reply queues two summaries: theirs and the gift's.
    server.force(machine, "forest01_free_spins_M1");
    const DataNode reply = spin(DOUBLE_UP);
    List<std::string> queued;
    for (const DataNode& event : reply["events"].items()) {
        if (event["type"].asString() == "pending_bonus_summary_id")
            queued.push_back(event["event"].asString());
    }
    ASSERT_EQ(queued.count(), 2);
    EXPECT_EQ(queued[1], giftOf(reply)["event"].asString());
}

TEST_F(BigSliceTest, OnlyABigSliceMachineOfAPlayerInTheExperimentBringsOne)
{
    // Makes an unforced spin bring a gift, so the lack of one on the other machine is down to the
    // machine and not to chance.
    server.overrideTables(DataNode::parse(R"({"settings": {"big_slice": {"every": 1}}})"));
    EXPECT_TRUE(eventOf(spin(), "slots_outcome").has("mystery_gifts"));
    const DataNode other =
        client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", wager}}));
    EXPECT_FALSE(eventOf(other, "slots_outcome").has("mystery_gifts"));
    // With the experiment off, even a forced gift must not come.
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"big_slice": {"enabled": false}}}})"));
    EXPECT_FALSE(eventOf(spin(BIG_SLICE_STOP), "slots_outcome").has("mystery_gifts"));
}

} // namespace
} // namespace standin
