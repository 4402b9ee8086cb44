#include "standin/slots/LinePays.h"

#include <gtest/gtest.h>

namespace standin {

namespace {

constexpr int symbolCount = 10;
constexpr int shortestRun = 3;
constexpr int longestRun = 5;

double creditsOf(const LinePays& pays, const Expectation& expectation)
{
    double total = 0;
    for (const auto& [win, hits] : expectation.hits)
        total += hits * static_cast<double>(pays.credits(win.first, win.second));
    return total;
}

} // namespace

// One scale for every pay moves them all a round figure at once. Where one pay carries most of the return, as five of
// the best symbol do where respins hold two reels full of it, a step of that pay is a step of the whole: such a
// machine stood two points under its mark. The table comes near what is asked without going past it, and every run
// still pays at least what a worse symbol's or a shorter run pays.
TEST(LinePaysTest, ATableThatOnePayCarriesComesNearWhatIsAskedWithoutGoingPastIt)
{
    Expectation expectation;
    expectation.hits[{0, 5}] = 0.004;
    expectation.hits[{1, 5}] = 0.0002;
    for (int rank = 0; rank < symbolCount; ++rank) {
        expectation.hits[{rank, 3}] = 0.004 * (rank + 1);
        expectation.hits[{rank, 4}] = 0.0005 * (rank + 1);
    }
    for (const double asked : {600.0, 700.0, 800.0, 945.0, 1100.0}) {
        const LinePays pays(symbolCount, shortestRun, longestRun, expectation, asked);
        const double paid = creditsOf(pays, expectation);
        EXPECT_LE(paid, asked);
        EXPECT_GE(paid, 0.995 * asked) << "asked " << asked;
        for (int rank = 0; rank < symbolCount; ++rank) {
            for (int run = shortestRun; run <= longestRun; ++run) {
                if (rank > 0)
                    EXPECT_LE(pays.credits(rank, run), pays.credits(rank - 1, run)) << rank << " " << run;
                if (run < longestRun)
                    EXPECT_LE(pays.credits(rank, run), pays.credits(rank, run + 1)) << rank << " " << run;
            }
        }
    }
}

} // namespace standin
