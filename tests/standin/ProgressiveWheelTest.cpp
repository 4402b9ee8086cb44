/*
 * Checks the progressive bonus from two ends: the tables that the client reads, and the rounds
 * that the server plays. The first test compares the wheel's slices with the list of pools,
 * position by position, and follows the link from the boards to the wheel. The second forces that
 * wheel, walks down from the outer bonus through the board to the jackpot, and adds up the payment
 * again. Both find their tables by key name with tableNamed().
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

#include <algorithm>

namespace standin {

/// The comic machines' progressive: a wheel of boards of several sizes, each of whose POW leads on to one shared
/// wheel of progressive pools, where a slice is worth its pool as the client counts it.
class ProgressiveWheelTest : public StandInTest {
protected:
    // Searches all kinds of pay table and returns the first match, or null if there is none. The
    // pointer leads into the machine's own game data, so it must not outlive the machine, and
    // callers assert it before use.
    const DataNode* tableNamed(const Machine& machine, const std::string& name) const
    {
        for (const DataNode& type : machine.gameData["bonus_game_pay_tables"].items()) {
            for (const DataNode& item : type["pay_tables"].items()) {
                if (item["key_name"].asString() == name)
                    return &item;
            }
        }
        return nullptr;
    }

    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(ProgressiveWheelTest, EachPoolSliceIsWorthItsPoolsResetValueWhichTheGameDataListsOnceInTheWheelsOrder)
{
    const Machine& machine = world.machine("com01");
    const DataNode* wheel = tableNamed(machine, "com01_common_progressive_t1");
    ASSERT_TRUE(wheel);
    const List<DataNode>& pools = machine.gameData["progressive_pools"].items();
    const List<DataNode>& slices = (*wheel)["rounds"][0]["wins"].items();
    ASSERT_EQ(pools.count(), 4) << "four boards lead to one wheel, whose pools are listed once";
    ASSERT_EQ(slices.count(), 4);
    // Multiples of the base wager, in the wheel's order. At a base wager of 100, the first pool
    // would reset to 50,000 and the last to 2,000.
    const int64_t bets[] = {500, 150, 50, 20};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(slices[k]["progressive_pool"], pools[k]["key_name"]);
        EXPECT_EQ(pools[k]["reset_value"].asLong(), bets[k] * machine.baseWager());
        EXPECT_EQ(slices[k]["credits"], pools[k]["reset_value"]) << "a client without the pool reads the same";
        EXPECT_FALSE(pools[k]["is_personal"].asBool());
        EXPECT_EQ(pools[k]["contribute_percent"].asInt(), 0) << "nothing feeds it, so its worth stays";
    }
    for (int picks = 3; picks <= 6; ++picks) {
        // The board's name ends in the number of picks it allows, which the table's own limit must
        // match.
        const DataNode* board = tableNamed(machine, "com01_common_pickem_" + std::to_string(picks));
        ASSERT_TRUE(board);
        EXPECT_EQ((*board)["max_cards_picked"].asInt(), picks);
        const auto pow = std::ranges::find_if((*board)["groups"].items(),
            [](const DataNode& group) { return group["group_code"].asString() == "PROGRESSIVE"; });
        // Stops the test before the iterator is read if the board has no such group.
        ASSERT_NE(pow, (*board)["groups"].items().end());
        EXPECT_EQ((*pow)["bonus_game"].asString(), "com01_common_progressive_t1") << "every board shares the wheel";
    }
}

TEST_F(ProgressiveWheelTest, AForcedPowIsFoundAmongAllTheBoardsPicksAndPaysThePicksAndThenItsPool)
{
    const Machine& machine = world.machine("com02");
    const DataNode* wheel = tableNamed(machine, "com02_common_progressive_t1");
    ASSERT_TRUE(wheel);
    bool powBeforeTheLastPick = false;
    for (int run = 0; run < 30; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        // The forced name is that of the innermost bonus, so the round must also produce the outer
        // bonus and the board that lead to it.
        machine.force(round, "com02_common_progressive_t1");
        const Spin spin = machine.play(round);
        const Win* won = bonusWinOf(spin);
        ASSERT_TRUE(won);
        ASSERT_EQ(won->bonus["bonus_game"].asString(), "com_common");
        const DataNode& board = won->bonus["outcomes"][0]["outcomes"][0];
        const std::string name = board["bonus_game"].asString();
        const DataNode* table = tableNamed(machine, board["bonus_game_pay_table"].asString());
        ASSERT_TRUE(table);
        const DataNode& picking = board["outcomes"][0];
        const List<DataNode>& picks = picking["picks"].items();
        EXPECT_EQ(picks.count(), (*table)["max_cards_picked"].asInt()) << "the POW ends no picking";
        // Picked and unpicked cards together make up the board: four picks leave eight reveals.
        EXPECT_EQ(picks.count() + picking["reveals"].items().count(), 12);

        int64_t paid = 0;
        for (int i = 0; i < picks.count(); ++i) {
            if (picks[i].asString() == "PROGRESSIVE") {
                // Noted across all runs, since in a single round the POW may well be the last
                // pick.
                powBeforeTheLastPick = powBeforeTheLastPick || i + 1 < picks.count();
                continue;
            }
            // Any other pick is its own credit amount written as text; stoll throws on one that
            // doesn't start with a number, which fails the test.
            paid += std::stoll(picks[i].asString());
        }
        const DataNode& jackpot = picking["outcomes"][0];
        ASSERT_EQ(jackpot["bonus_game"].asString(), "com02_common_progressive_t1") << name;
        // The win id counts from one and the lists from zero, so id 1 is the first slice and the
        // first pool.
        const int slice = jackpot["outcomes"][0]["win_id"].asInt() - 1;
        const DataNode& pool = machine.gameData["progressive_pools"][slice];
        EXPECT_EQ((*wheel)["rounds"][0]["wins"][slice]["progressive_pool"], pool["key_name"]);
        // Picks of 2,000 and 3,000 with a pool of 15,000 must pay 20,000. The POW itself adds
        // nothing to the picks' sum.
        EXPECT_EQ(won->bonusCredits, paid + pool["reset_value"].asLong()) << name;
    }
    EXPECT_TRUE(powBeforeTheLastPick) << "the picking goes on after the POW";
}

} // namespace standin
