/*
 * Replays bonus rounds the way the client adds them up and compares the sum with the credits that
 * the server reports for the bonus. The tests share one pattern: make a round from the world's
 * dice, force the wanted bonus, play, then walk the outcome tree of the bonus win. Card values
 * come from the machine's own pay tables, looked up by the ids that the outcome names. Since the
 * dice decide what a round holds, tallies kept across the runs show at the end that the
 * interesting cases did come up.
 */
#include "standin/core/Content.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

#include <map>
#include <set>

namespace standin {
namespace {

/// The picks of free spins that the client prices itself: oz01's baskets and dead01's hand pick.
class PickFeatureGeneratorsTest : public StandInTest {
protected:
    /// The prize cards that the free spins' pay table lists, by id.
    std::map<int, DataNode> cardsOf(const Machine& machine) const
    {
        // Keyed by id, so a card that several tables list is kept once, with the last one read
        // winning. The size of the map is therefore the number of distinct ids.
        std::map<int, DataNode> cards;
        for (const DataNode& kind : machine.gameData["bonus_game_pay_tables"].items()) {
            for (const DataNode& table : kind["pay_tables"].items()) {
                for (const DataNode& card : table["bonus_cards"].items())
                    cards[card["id"].asInt()] = card;
            }
        }
        return cards;
    }

    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(PickFeatureGeneratorsTest, EachBasketPaysItsCardOnceAsTheClientAddsItUp)
{
    const Machine& machine = world.machine("oz01");
    const std::map<int, DataNode> cards = cardsOf(machine);
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_EQ(cards.at(2)["credits"].asLong(), 10 * machine.baseWager()) << "a card's worth is in credits at the bet";

    // Tallies of credit cards, spin cards and multiplier cards, in that order. They are checked
    // after the runs, because a kind that never came up would leave its branch below untested.
    int kinds[3] = {};
    for (int run = 0; run < 40; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        // Forcing acts on the round, so it has to come before the play that uses it.
        machine.force(round, "free_spins");
        const Spin spin = machine.play(round);
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);

        // The client: a credit card is paid as it is listed, spins are added, and a multiplier step lifts every win
        // from the spin that won it, over the bet's own multiplier.
        int64_t total = 0;
        int64_t multiplier = 1;
        int added = 0;
        std::set<int> won;
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        for (const DataNode& freeSpin : spins) {
            // Kept apart until the spin has been read through, because the multiplier lifts the
            // wins but not a credit card's worth.
            int64_t wins = 0;
            int64_t credits = 0;
            for (const DataNode& sub : freeSpin["outcomes"].items()) {
                if (sub["outcome_type"].asString() != "bonus_symbol") {
                    wins += sub["credits"].asLong() * sub["multiplier"].asLong();
                    continue;
                }
                const int id = sub["win_id"].asInt();
                ASSERT_TRUE(cards.contains(id));
                // The set spans the whole bonus, so a card that comes back in a later spin is
                // caught too.
                EXPECT_TRUE(won.insert(id).second) << "card " << id << " won twice";
                const DataNode& card = cards.at(id);
                // The order of the tests sorts the cards: one with credits is a credit card, one
                // without credits but with spins is a spin card, and what remains is taken as a
                // multiplier step.
                if (card["credits"].asLong() > 0) {
                    credits = card["credits"].asLong();
                    ++kinds[0];
                } else if (card["free_spins"].asInt() >= 1) {
                    added += card["free_spins"].asInt();
                    ++kinds[1];
                } else {
                    multiplier += card["multiplier"].asInt();
                    ++kinds[2];
                }
            }
            // Added only after all of the spin's outcomes, so a step lifts wins listed before it
            // in the same spin. With the multiplier at 1, wins of 300, a step of 1 and a card of
            // 500, the spin adds 300 * 2 + 500 = 1,100.
            total += wins * multiplier + credits;
        }
        EXPECT_LE(won.size(), 5u) << "five baskets";
        // Ten spins to begin with, plus those won on the way: a single card of 5 spins would make
        // 15 outcomes.
        EXPECT_EQ(spins.count(), 10 + added);
        EXPECT_EQ(bonus->bonusCredits, total);
    }
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
}

TEST_F(PickFeatureGeneratorsTest, TheWateringHolePaysEachPickAtTheMultiplierTheClientCountsAndALionAsItIs)
{
    const Machine& machine = world.machine("ani04");
    std::map<std::string, DataNode, std::less<>> cards;
    for (const DataNode& kind : machine.gameData["bonus_game_pay_tables"].items()) {
        // Only this kind's cards enter the map, so the count below and the lookups by pick are
        // about the picking board alone.
        if (kind["key_name"].asString() != "pickem")
            continue;
        for (const DataNode& table : kind["pay_tables"].items()) {
            for (const DataNode& card : table["cards"].items())
                cards[card["id"].asString()] = card;
        }
    }
    ASSERT_EQ(cards.size(), 15u);

    int lions = 0;
    int fullBoards = 0;
    for (int run = 0; run < 60; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "ani04_challenge");
        const Spin spin = machine.play(round);
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        const DataNode& board = bonus->bonus["outcomes"][0];

        // The client: the k-th pick that pays is paid k times over, and a lion adds its own credits and ends.
        int64_t total = 0;
        int64_t multiplier = 1;
        const List<DataNode>& picks = board["picks"].items();
        for (int i = 0; i < picks.count(); ++i) {
            const DataNode& card = cards.at(picks[i].asString());
            if (card["game_over"].asBool()) {
                EXPECT_EQ(i + 1, picks.count()) << "a lion is the last pick";
                total += card["credits"].asLong();
                ++lions;
                continue;
            }
            // The multiplier rises after it is used. Picks of 100 and 200 and then a lion of 50
            // pay 100 * 1 + 200 * 2 + 50 = 550.
            total += card["credits"].asLong() * multiplier++;
        }
        // Ten picks alone don't prove a full board, since the tenth may itself be a lion. Checking
        // the count first also means that back() is never called on an empty list.
        if (picks.count() == 10 && !cards.at(picks.back().asString())["game_over"].asBool())
            ++fullBoards;
        EXPECT_LE(picks.count(), 10);
        EXPECT_EQ(bonus->bonusCredits, total) << board.toText();
    }
    EXPECT_GT(lions, 0);
    EXPECT_GT(fullBoards, 0) << "some boards end on their tenth pick with no lion";
}

TEST_F(PickFeatureGeneratorsTest, TheHandPickLocksTheMiddleReelAndEachLaterSpinMarksOtherCellsWild)
{
    const Machine& machine = world.machine("dead01");
    int marked = 0;
    for (int run = 0; run < 20; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "free_spins");
        const Spin spin = machine.play(round);
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        ASSERT_FALSE(spins.empty());

        // The pick's spin locks the whole middle reel and offers the hands; the spins that it wins follow it.
        const DataNode& pick = spins[0]["mutations"][0];
        EXPECT_EQ(pick["wheel"].size(), 3);
        std::set<std::pair<int, int>> locked;
        for (const DataNode& cell : pick["new_stickies"].items()) {
            EXPECT_EQ(cell["reel"].asInt(), 2);
            locked.insert({cell["reel"].asInt(), cell["position"].asInt()});
        }
        // Reels count from zero, so 2 is the third. The set drops repeats, so a size of four means
        // four different positions, not one listed four times.
        EXPECT_EQ(locked.size(), 4u);
        int won = 0;
        // The wheel lists the hands that weren't chosen as well, so only the selected one's value
        // counts. If none were selected, won would stay 0 and no later spin would be expected.
        for (const DataNode& reveal : pick["wheel"].items())
            won = reveal["selected"].asBool() ? reveal["value"].asInt() : won;
        EXPECT_EQ(spins.count(), 1 + won);

        for (int index = 1; index < spins.count(); ++index) {
            const DataNode& marks = spins[index]["mutations"][0];
            ASSERT_EQ(marks["type"].asString(), "free_spin_trigger_wild_locking");
            EXPECT_TRUE(marks["new_stickies"].items().empty());
            // A spin may mark no cell at all, which is why the marks are tallied over all runs and
            // checked at the end.
            EXPECT_LE(marks["trigger_wilds"].size(), 3);
            for (const DataNode& cell : marks["trigger_wilds"].items()) {
                // The locked cells are those from the pick's spin. As later spins add no stickies,
                // the set stays complete for the whole bonus.
                EXPECT_FALSE(locked.contains({cell["reel"].asInt(), cell["position"].asInt()}));
                EXPECT_EQ(cell["to_symbol"].asString(), "WD");
                ++marked;
            }
        }
    }
    EXPECT_GT(marked, 0);
}

} // namespace
} // namespace standin
