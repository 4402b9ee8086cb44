#pragma once

#include "standin/slots/Grid.h"

namespace standin {

class LinePays;
struct Expectation;
struct LineSet;
struct Payline;
struct ReelSet;

/// One of a spin's wins. Amounts are for a bet multiplier of 1.
struct Win {
    enum class Kind { Line, Cluster, Scatter };

    int64_t total() const { return credits * multiplier + bonusCredits; }
    DataNode toOutcome() const;

    Kind kind = Kind::Line;
    /// The entry of the pay table, and what it pays.
    int id = 0;
    int64_t credits = 0;
    /// Wilds' multipliers and the number of ways. The client applies none to a scatter.
    int64_t multiplier = 1;
    const Payline* line = nullptr;
    bool isFromRight = false;
    /// The cells that a line or ways win is made of.
    List<Cell> cells;
    /// The bonus that a scatter win leads to, and all that it pays.
    DataNode bonus;
    int64_t bonusCredits = 0;
};

/// The best run on each line or, without lines, each symbol's ways.
List<Win> findWins(const Grid& grid, const LineSet& lineSet, const LinePays& pays, int symbolCount);

/// Adds the hits that so many spins of the reels are expected to bring. It is exact while the reel that runs start
/// from has no wilds, and a little high otherwise.
void expectWins(Expectation& expectation, const ReelSet& reelSet, int symbolCount, double spins);

} // namespace standin
