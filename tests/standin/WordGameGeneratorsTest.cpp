/*
 * Forces free spins on the word bar machines and replays the bar from the mutations the spins
 * carry, then checks that the replay adds up to the credits the server booked. Letter values or
 * the jackpot carry over from spin to spin, so the spins have to be taken in order, from the
 * first, which holds the starting values. The last test checks the price table alone, without a
 * machine.
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "standin/slots/generators/WordGame.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

namespace standin {

/// The word bar's generators, played forced on their machines and added up as the client's bar adds them up.
class WordGameGeneratorsTest : public StandInTest {
protected:
    /// The free spins of a forced run, and what the server booked for them.
    std::pair<List<DataNode>, int64_t> playFreeSpins(const std::string& key)
    {
        const Machine& machine = world.machine(key);
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "free_spins");
        // The spin is local and the bonus is reached through a pointer got from it, so the free
        // spins are returned by value.
        const Spin spin = machine.play(round);
        const Win* bonus = bonusWinOf(spin);
        EXPECT_TRUE(bonus);
        return {bonus->bonus["outcomes"].items(), bonus->bonusCredits};
    }

    // Sums only the spin's own wins; the callers add what the bar awards. A win without a
    // multiplier counts once: 50 credits stay 50, and with a multiplier of 3 they make 150.
    static int64_t winsOf(const DataNode& freeSpin)
    {
        int64_t wins = 0;
        for (const DataNode& win : freeSpin["outcomes"].items())
            wins += win["credits"].asLong() * win["multiplier"].asLong(1);
        return wins;
    }

    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(WordGameGeneratorsTest, APaidWordIsWorthItsLettersScoresTimesTheirMultipliersAsTheClientsBarSumsThem)
{
    int paidWords = 0;
    int multiplied = 0;
    for (int run = 0; run < 10; ++run) {
        const auto [spins, booked] = playFreeSpins("inkwell01");
        // The bar as the client keeps it: each letter's value, which the multipliers grow.
        std::map<std::string, int64_t> scores;
        // Kept by position and not by letter, so that in a word with a doubled letter a multiplier
        // grows only the one it landed on.
        List<int64_t> values;
        // Starts from the plain scores again, so multipliers won on one word do not reach the
        // next. A letter that the first spin gave no score makes at() throw.
        const auto layOut = [&](const std::string& word) {
            values.clear();
            for (const char letter : word)
                values.push_back(scores.at(std::string(1, letter)));
        };
        int64_t total = 0;
        for (int index = 0; index < spins.count(); ++index) {
            const DataNode* mutation = mutationOf(spins[index], "word_freespin");
            ASSERT_TRUE(mutation) << "every free spin carries the word";
            if (index == 0) {
                for (const auto& [letter, score] : (*mutation)["letter_scores"].members())
                    scores[letter] = score.asLong();
                layOut((*mutation)["first_word"].asString());
            }
            // Multipliers are applied before the award, so those of the paying spin count. Values
            // 20 and 40 with a 2 on index 1 become 20 and 80; a word multiplier of 3 then makes 60
            // and 240, and the award is 300.
            for (const DataNode& entry : (*mutation)["letter_multpliers"].items()) {
                values[entry["letter_index"].asInt()] *= entry["multiplier"].asLong();
                ++multiplied;
            }
            for (const DataNode& entry : (*mutation)["word_multpliers"].items()) {
                for (int64_t& value : values)
                    value *= entry["multiplier"].asLong();
                ++multiplied;
            }
            int64_t award = 0;
            // The field is there only when a word is paid. The award must be summed before the
            // next word is laid out, as that clears the values.
            if (mutation->has("credits_awarded")) {
                for (const int64_t value : values)
                    award += value;
                EXPECT_EQ((*mutation)["credits_awarded"].asLong(), award) << "the sum of the bar";
                layOut((*mutation)["next_word"].asString());
                ++paidWords;
            }
            total += winsOf(spins[index]) + award;
        }
        EXPECT_EQ(booked, total);
    }
    // The checks on awards and multipliers sit inside conditions, so these counts prove that they
    // really ran.
    EXPECT_GT(paidWords, 10);
    EXPECT_GT(multiplied, 3);
}

TEST_F(WordGameGeneratorsTest, AMultiplyingJackpotPaysWhatItsMultipliersHaveGrownAndStartsAgain)
{
    int paid = 0;
    int multiplied = 0;
    for (int run = 0; run < 10; ++run) {
        const auto [spins, booked] = playFreeSpins("coffer01");
        int64_t jackpot = 0;
        int64_t initial = 0;
        int64_t total = 0;
        for (int index = 0; index < spins.count(); ++index) {
            const DataNode* mutation = mutationOf(spins[index], "jackpot_multiplier");
            ASSERT_TRUE(mutation) << "every free spin carries the jackpot";
            if (index == 0) {
                // Kept for the whole run, because each payout must put the jackpot back to this
                // value.
                initial = (*mutation)["jackpot_initialized"].asLong();
                jackpot = initial;
                EXPECT_GT(initial, 0);
            }
            // The multipliers land left of the key, so they grow what it pays.
            const int64_t multiplier = (*mutation)["jackpot_multiplier"].asLong(1);
            // Grows before the payout: from 100, a 2 and later a 3 make 600. If the key lands on
            // that second spin, 600 is paid and the jackpot is 100 again.
            jackpot *= multiplier;
            multiplied += multiplier > 1;
            int64_t award = 0;
            if (mutation->has("credits_awarded")) {
                award = (*mutation)["credits_awarded"].asLong();
                EXPECT_EQ(award, jackpot);
                EXPECT_EQ((*mutation)["jackpot_reinitialized"].asLong(), initial);
                jackpot = initial;
                ++paid;
            }
            // Compared after the restart, so on a paying spin the value sent is the initial one
            // and not the amount paid.
            EXPECT_EQ((*mutation)["jackpot_value"].asLong(), jackpot) << "the bar shows the server's jackpot";
            total += winsOf(spins[index]) + award;
        }
        EXPECT_EQ(booked, total);
    }
    EXPECT_GT(paid, 10);
    EXPECT_GT(multiplied, 3);
}

TEST_F(WordGameGeneratorsTest, WordPricesScoreRareLettersHigherAndMultiplyTheWholeWord)
{
    // The scores fit a base of 100 × 0.2 = 20 for E, doubled for G and tripled for Z. GOLD below
    // comes to 160 × 3 = 480.
    const WordPrices prices(100, 0.2);
    EXPECT_EQ(prices.scoreOf('E'), 20);
    EXPECT_EQ(prices.scoreOf('G'), 40);
    EXPECT_EQ(prices.scoreOf('Z'), 60);
    // G O L D: 40 + 20 + 20 + 20, the O doubled and the L tripled, then the word tripled.
    EXPECT_EQ(prices.award("GOLD", {1, 2, 3, 1}, 3), (40 + 40 + 60 + 20) * 3);
    // 100 × 0.001 is 0.1, which would be lost in whole credits, so the score is held at 1.
    EXPECT_EQ(WordPrices(100, 0.001).scoreOf('E'), 1) << "a letter is never worth nothing";
}

} // namespace standin
