/*
 * Plays forced free spin battles directly on the machine, without a client, and recounts each from
 * its spins. The recount follows the hits of both sides, the symbols they flip and the loot, then
 * compares wins plus loot with the credits that the machine booked for the bonus.
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

namespace standin {

/// The space duel's battle: who hits, what flips, when it ends, and the loot that a won battle books.
class BattleModeGeneratorTest : public StandInTest {
protected:
    /// The free spins of a forced run, and what the server booked for them.
    std::pair<List<DataNode>, int64_t> playBattle()
    {
        const Machine& machine = world.machine("com03");
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "free_spins");
        const Spin spin = machine.play(round);
        const Win* bonus = bonusWinOf(spin);
        EXPECT_TRUE(bonus);
        return {bonus->bonus["outcomes"].items(), bonus->bonusCredits};
    }

    // One world serves all runs of a test, and its dice carry on from one battle to the next, so
    // the battles differ.
    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(BattleModeGeneratorTest, ABattleEndsOnASidesThirdHitAndAWonOnePaysItsSelectedLootBesideTheWins)
{
    bool sawWin = false;
    bool sawLoss = false;
    // Twenty battles give both endings a chance to turn up; the flags are checked after the loop.
    for (int run = 0; run < 20; ++run) {
        const auto [spins, booked] = playBattle();
        int good = 0;
        int bad = 0;
        int64_t wins = 0;
        int64_t loot = 0;
        for (int index = 0; index < spins.count(); ++index) {
            const DataNode& spin = spins[index];
            // Checked before this spin's own hit is counted, so the spin with the third hit passes
            // and one played after it would fail.
            EXPECT_TRUE(good < 3 && bad < 3) << "nothing is played after the battle's end";
            // A win without a multiplier counts once.
            for (const DataNode& win : spin["outcomes"].items())
                wins += win["credits"].asLong() * win["multiplier"].asLong(1);
            const DataNode* hit = mutationOf(spin, "free_spin_battle_mode");
            if (!hit) {
                EXPECT_FALSE(mutationOf(spin, "trigger_replace_multi")) << "no hit, no flips";
                continue;
            }
            const bool isGood = (*hit)["hit"].asString() == "good";
            (isGood ? good : bad) += 1;
            // The hitter's wild flips the cells that the grid names, and stands on the third reel.
            const DataNode* flips = mutationOf(spin, "trigger_replace_multi");
            ASSERT_TRUE(flips);
            // The mutation's "type" stands among the cells as just another member, so it is left
            // out of the symbol check.
            for (const auto& [key, name] : flips->members()) {
                if (key != "type")
                    EXPECT_EQ(name.asString(), isGood ? "GW" : "BW") << key;
            }
            const bool isLast = index == spins.count() - 1;
            EXPECT_EQ((*hit).has("loot"), isLast && isGood) << "only a won battle's last hit carries loot";
            int selected = 0;
            // Without loot there is nothing to go through and the sum stays at 0, so a lost battle
            // must book its wins alone.
            for (const DataNode& entry : (*hit)["loot"].items()) {
                if (entry["selected"].asBool()) {
                    ++selected;
                    loot = entry["value"].asLong();
                }
            }
            if (hit->has("loot"))
                EXPECT_EQ(selected, 1) << "one chest holds the prize";
        }
        EXPECT_TRUE(good == 3 || bad == 3);
        EXPECT_EQ(booked, wins + loot) << "the run pays its wins and the selected loot";
        sawWin |= good == 3;
        sawLoss |= bad == 3;
    }
    EXPECT_TRUE(sawWin && sawLoss);
}

} // namespace standin
