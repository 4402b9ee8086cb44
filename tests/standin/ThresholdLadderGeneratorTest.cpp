/*
 * Forces the ladder bonus many times and recomputes each climb from the cards in the outcome,
 * comparing it with the rungs in the machine's game data. The recomputed scores must agree with
 * the rung the outcome reports, and that rung alone must explain the credits booked on the win.
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

namespace standin {

/// The yellow brick road's ladder: rounds of picked cards against the targets that the data file gives the client,
/// and the one rung's prize that the spin books.
class ThresholdLadderGeneratorTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(ThresholdLadderGeneratorTest, RoundsGoOnWhileTheirPicksReachTheTargetAndTheHighestRungIsPaidOnceAtTheBet)
{
    const Machine& machine = world.machine("oz01");
    const DataNode* ladder = nullptr;
    for (const DataNode& item : machine.gameData["threshold_ladder_games"].items()) {
        if (item["key_name"].asString() == "oz_ybr_bonus")
            ladder = &item;
    }
    ASSERT_TRUE(ladder) << "the client finds the ladder by its key";
    // Indexed from zero, while win_round counts from one: rung 1 is rungs[0].
    const List<DataNode>& rungs = (*ladder)["rounds"].items();
    ASSERT_EQ(rungs.count(), 5);

    bool sawShortRound = false;
    for (int run = 0; run < 60; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "oz_ybr");
        // Kept in a named variable because bonusWinOf returns a pointer into the spin; its
        // overload for temporaries is deleted.
        const Spin spin = machine.play(round);
        const Win* won = bonusWinOf(spin);
        ASSERT_TRUE(won);
        const DataNode& climb = won->bonus["outcomes"][0];
        const List<DataNode>& picked = climb["cards_picked"].items();
        const int reached = climb["win_round"].asInt();
        ASSERT_GE(reached, 1) << "a forced climb reaches a rung";
        for (int r = 0; r < picked.count(); ++r) {
            int64_t score = 0;
            for (const DataNode& card : picked[r].items())
                score += card.asLong();
            EXPECT_EQ(picked[r].items().count(), rungs[r]["cards_selected"].asInt());
            // Picked and revealed cards are separate lists that together make up all the cards
            // displayed in the round.
            EXPECT_EQ(picked[r].items().count() + climb["cards_revealed"][r].items().count(),
                rungs[r]["cards_displayed"].asInt());
            const bool reachesIt = score >= rungs[r]["target_score"].asLong();
            // Every round but a last one that falls short reaches its rung.
            EXPECT_EQ(reachesIt, r < reached) << "round " << r;
            sawShortRound |= !reachesIt;
        }
        // A climb has either no failed round or a single one at its end. With win_round 2, for
        // example, there are two rounds of picks, or three of which the third misses its target.
        EXPECT_TRUE(reached == picked.count() || reached == picked.count() - 1);
        // Reaching rung 3 pays rungs[2] times the bet multiplier, without adding the payouts of
        // rungs[0] and rungs[1].
        EXPECT_EQ(won->bonusCredits, rungs[reached - 1]["base_payout"].asLong() * round.betMultiplier)
            << "only the rung reached is paid, once";
    }
    EXPECT_TRUE(sawShortRound);
}

} // namespace standin
