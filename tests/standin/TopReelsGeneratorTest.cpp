/*
 * Plays the machine both freely and forced, and works out the top line independently from the data
 * file's strips and pay table. A top reel is lit either by the symbol at its own stop or by a
 * flight from the bottom reel paired with it. The number of lit reels then decides the expected
 * win, which is compared with the outcome's top line and with the credits the spin books.
 */
#include "standin/core/Content.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

#include <map>

namespace standin {

/// The top line above the reels of the harbour machine: what lights it, and what the server books for it.
class TopReelsGeneratorTest : public StandInTest {
protected:
    Spin play(bool isForced)
    {
        Round round{.dice = world.dice, .memory = memory};
        // Forcing acts on the round, so it has to come before the play that uses that round.
        if (isForced)
            machine.force(round, "hi03_lighthouse_jackpot");
        return machine.play(round);
    }

    /// The symbol that each top reel shows at its stop, from the strips of the data file.
    List<std::string> topSymbols(const DataNode& topLine) const
    {
        std::map<std::string, List<std::string>> strips;
        for (const DataNode& strip : machine.gameData["reel_strips"].items()) {
            for (const DataNode& name : strip["symbols"].items())
                strips[strip["key_name"].asString()].push_back(name.asString());
        }
        List<std::string> shown;
        const List<DataNode>& stops = topLine["reel_stops"]["1"].items();
        // Stops are indexed from zero but strip names from one, so reel 0 reads the strip ending
        // in "top_1". A strip name missing from the data makes at() throw.
        for (int reel = 0; reel < stops.count(); ++reel)
            shown.push_back(strips.at("hi03_base_top_" + std::to_string(reel + 1))[stops[reel].asInt()]);
        return shown;
    }

    /// The jackpot and the two-dollar pay, from the top line's own pay table.
    std::map<int, int64_t> topPays() const
    {
        std::map<int, int64_t> pays;
        for (const DataNode& table : machine.gameData["pay_tables"].items()) {
            if (table["key_name"].asString() != "hi03_base_top")
                continue;
            for (const DataNode& win : table["line_wins"].items()) {
                // Since every pay in this table is for the same symbol, the tests can find the win
                // from a count of that symbol alone.
                EXPECT_EQ(win["symbol"].asString(), "SCW");
                pays[win["symbol_match_count"].asInt()] = win["credits"].asLong();
            }
        }
        return pays;
    }

    World world{options().contentFolder, "", 1, options().clock};
    // Declared after world, because members are initialised in order of declaration and this
    // reference is obtained from it.
    const Machine& machine = world.machine("hi03");
    DataNode memory;
};

TEST_F(TopReelsGeneratorTest, EachLitTopReelCountsOnceAndTheLineIsPaidOnceBesideTheBottomWins)
{
    const std::map<int, int64_t> pays = topPays();
    ASSERT_EQ(pays.size(), 2u);
    // Bottom reel index to top reel index, both from zero: bottom reel 4, the fifth, feeds top
    // reel 2, the third.
    const std::map<int, int> topOfBottom{{0, 0}, {2, 1}, {4, 2}};
    int flown = 0;
    int paidLines = 0;
    for (int run = 0; run < 400; ++run) {
        const Spin spin = play(false);
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& reevaluations = outcome["reevaluations"].items();
        ASSERT_GE(reevaluations.count(), 1);
        const DataNode& topLine = reevaluations[0];
        EXPECT_EQ(topLine["pay_table"]["1"].asString(), "hi03_base_top");

        // Starts with the reels lit by their own stops; flights are added to the same flags below.
        List<bool> lit;
        for (const std::string& name : topSymbols(topLine))
            lit.push_back(name == "SCW");
        // A dollar flies up from each of reels 1, 3 and 5 that shows one, from its lowest such cell.
        for (const auto& [bottom, top] : topOfBottom) {
            const bool shows = spin.grid.shows(bottom, "SCW");
            bool found = false;
            // The second reevaluation is present only when something flies. Without it found stays
            // false, which is right only if this bottom reel shows no dollar.
            if (reevaluations.count() > 1) {
                const DataNode& flights = reevaluations[1];
                EXPECT_EQ(flights["type"].asString(), "reel_to_reel_transfer");
                for (int index = 0; index < flights["from"].items().count(); ++index) {
                    if (flights["from"][index]["reel"].asInt() != bottom)
                        continue;
                    found = true;
                    // Position 0 is the lowest cell. With dollars at positions 1 and 2, the flight
                    // must start from 1, and the loop below checks that position 0 holds none.
                    const int row = flights["from"][index]["position"].asInt();
                    EXPECT_EQ(spin.grid.at({bottom, row}).baseName, "SCW");
                    for (int below = 0; below < row; ++below)
                        EXPECT_NE(spin.grid.at({bottom, below}).baseName, "SCW");
                    EXPECT_EQ(flights["to"][index]["reel"].asInt(), top);
                }
            }
            // Checks both directions: a dollar that does not fly fails, and so does a flight from
            // a reel that shows none.
            EXPECT_EQ(found, shows) << "reel " << bottom + 1;
            if (shows) {
                // Setting a flag that is already true changes nothing, so a top reel that both
                // landed a dollar and received one still counts once.
                lit[top] = true;
                ++flown;
            }
        }
        for (int bottom : {1, 3})
            EXPECT_FALSE(spin.grid.shows(bottom, "SCW"));

        const int dollars = static_cast<int>(std::count(lit.begin(), lit.end(), true));
        const List<DataNode>& wins = topLine["outcomes"]["1"].items();
        int64_t topWin = 0;
        // Only counts listed in the pay table win. Two lit reels, for example, give one win with
        // win_id 2, while a count without an entry must leave the list of wins empty.
        if (pays.contains(dollars)) {
            ASSERT_EQ(wins.count(), 1);
            EXPECT_EQ(wins[0]["win_id"].asInt(), dollars);
            topWin = wins[0]["credits"].asLong();
            EXPECT_EQ(topWin, pays.at(dollars));
            ++paidLines;
        } else {
            EXPECT_EQ(wins.count(), 0);
        }
        // The line's win is booked beside the bottom reels' wins, and only once.
        EXPECT_EQ(spin.extraCredits, topWin);
    }
    // Guards against a run in which no dollar flew or no line paid, where the checks above would
    // pass without having tested those cases.
    EXPECT_GT(flown, 0);
    EXPECT_GT(paidLines, 0);
}

TEST_F(TopReelsGeneratorTest, TheForcedJackpotFliesDollarsToTheOuterTopReelsAndLandsTheMiddleOne)
{
    const int64_t jackpot = topPays().at(3);
    for (int run = 0; run < 20; ++run) {
        const Spin spin = play(true);
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& reevaluations = outcome["reevaluations"].items();
        // Exactly two entries: the top line first, then the flights. The assertion also protects
        // the indexing that follows.
        ASSERT_EQ(reevaluations.count(), 2);
        EXPECT_EQ(topSymbols(reevaluations[0])[1], "SCW");
        const DataNode& flights = reevaluations[1];
        // Two flights, to top reels 0 and 2, plus the dollar landed on reel 1 make three, the
        // count whose pay was read as the jackpot.
        ASSERT_EQ(flights["to"].items().count(), 2);
        EXPECT_EQ(flights["to"][0]["reel"].asInt(), 0);
        EXPECT_EQ(flights["to"][1]["reel"].asInt(), 2);
        EXPECT_EQ(reevaluations[0]["outcomes"]["1"][0]["credits"].asLong(), jackpot);
    }
}

} // namespace standin
