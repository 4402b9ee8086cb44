#pragma once

#include "standin/core/Prelude.h"

#include <map>

namespace standin {

struct Win;

/// What one paid spin is expected to bring, gathered from all of a machine's parts.
struct Expectation {
    /// Line and way wins by the symbol's rank and the number of reels matched.
    std::map<std::pair<int, int>, double> hits;
    /// Everything else, in bets.
    double otherReturn = 0;
    /// The bet multiplier whose features it counts: a feature gated at a higher bet adds nothing.
    int64_t betMultiplier = 1;

    /// Counts the line and way wins of a played grid, each as often as its multiplier, so many times over: what a
    /// feature that is priced by playing it finds holds for any scale of the pays.
    void addWins(const List<Win>& wins, double times);
};

/// How a machine's pays fall from its best symbol to its worst and rise with each reel that a run adds: machines of the
/// same reels would otherwise show the same figures.
struct PayShape {
    /// How many times the best symbol's run pays the worst's.
    double spread = 8;
    /// How many times a run pays the run one reel shorter.
    double growth = 3;
};

/// What runs of each symbol pay, on lines and ways alike, for a bet multiplier of 1.
class LinePays {
public:
    LinePays() = default;
    /// Scales a table of that shape until the expected hits come to that many credits a spin.
    LinePays(int symbolCount, int shortestRun, int longestRun, const Expectation& expectation, double credits,
        PayShape shape = {});

    static int winId(int rank, int run) { return (rank + 1) * 100 + run; }
    /// The rank and run that a win's id names.
    static std::pair<int, int> winOf(int id) { return {id / 100 - 1, id % 100}; }
    /// 0 for a run that is too short.
    int64_t credits(int rank, int run) const { return table[rank][run]; }

    DataNode describe(const List<std::string>& symbols) const;
    /// What the hits come to in credits, for a bet multiplier of 1.
    double expectedCredits(const Expectation& expectation) const;

private:
    void fill(int shortestRun, double scale);
    /// Raises single pays from a filled table, nearer to so many credits a spin without going past them.
    void raiseTowards(const Expectation& expectation, double credits);

    List<List<int64_t>> table;
    PayShape shape;
};

} // namespace standin
