#include "standin/slots/LinePays.h"

#include "standin/slots/Wins.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double largestScale = 1e7;
constexpr int searchSteps = 32;
/// A table that the scale leaves this near what is asked stands as it is.
constexpr double nearEnough = 0.995;

/// The nearest amount that looks right in a pay table.
int64_t roundFigure(double amount)
{
    const double magnitude = std::pow(10, std::floor(std::log10(std::max(amount, 1.0))));
    const double step = std::max(1.0, magnitude / (amount < 3 * magnitude ? 10 : 2));
    return std::max<int64_t>(1, std::llround(std::round(amount / step) * step));
}

/// The next amount above this one that looks right in a pay table.
int64_t nextFigure(int64_t amount)
{
    const double magnitude = std::pow(10, std::floor(std::log10(std::max<double>(amount, 1))));
    const double step = std::max(1.0, magnitude / (amount < 3 * magnitude ? 10 : 2));
    return std::max(amount + 1, roundFigure(static_cast<double>(amount) + step));
}

} // namespace

void Expectation::addWins(const List<Win>& wins, double times)
{
    for (const Win& win : wins) {
        if (win.kind != Win::Kind::Scatter)
            hits[LinePays::winOf(win.id)] += times * static_cast<double>(win.multiplier);
    }
}

LinePays::LinePays(
    int symbolCount, int shortestRun, int longestRun, const Expectation& expectation, double credits, PayShape shape)
    : table(symbolCount, List<int64_t>(longestRun + 1))
    , shape(shape)
{
    // Rounding makes the return a staircase of the scale, so it is searched for and not worked out.
    double low = 0;
    double high = largestScale;
    for (int step = 0; step < searchSteps; ++step) {
        const double middle = (low + high) / 2;
        fill(shortestRun, middle);
        (expectedCredits(expectation) > credits ? high : low) = middle;
    }
    fill(shortestRun, low);
    raiseTowards(expectation, credits);
}

void LinePays::raiseTowards(const Expectation& expectation, double credits)
{
    // The next step of the scale raises every pay at once, and where one pay takes most of the return, as five of the
    // best symbol do where respins hold two reels full of it, that step is as tall as that pay's rounding: a machine
    // stood two points under its mark. So single pays go up by a round figure each, the one that adds most first,
    // while the whole comes to no more than asked, and each pays no more than a better symbol's run or a longer run.
    double total = expectedCredits(expectation);
    if (total >= nearEnough * credits)
        return;
    for (;;) {
        std::pair<int, int> best{-1, -1};
        double bestAdded = 0;
        for (const auto& [win, hits] : expectation.hits) {
            const auto [rank, run] = win;
            if (hits <= 0 || table[rank][run] == 0)
                continue;
            const int64_t raised = nextFigure(table[rank][run]);
            const bool staysInOrder = (rank == 0 || raised <= table[rank - 1][run])
                && (run + 1 == table[rank].count() || raised <= table[rank][run + 1]);
            const double added = hits * static_cast<double>(raised - table[rank][run]);
            if (staysInOrder && added > bestAdded && total + added <= credits) {
                best = win;
                bestAdded = added;
            }
        }
        if (best.first < 0)
            return;
        table[best.first][best.second] = nextFigure(table[best.first][best.second]);
        total += bestAdded;
    }
}

void LinePays::fill(int shortestRun, double scale)
{
    for (int rank = 0; rank < table.count(); ++rank) {
        const double standing = 1 - rank / std::max(table.count() - 1.0, 1.0);
        const double worth = 1 + (shape.spread - 1) * standing * standing;
        for (int run = shortestRun; run < table[rank].count(); ++run)
            table[rank][run] = roundFigure(scale * worth * std::pow(shape.growth, run - shortestRun));
    }
}

double LinePays::expectedCredits(const Expectation& expectation) const
{
    double total = 0;
    for (const auto& [win, hits] : expectation.hits)
        total += hits * static_cast<double>(credits(win.first, win.second));
    return total;
}

DataNode LinePays::describe(const List<std::string>& symbols) const
{
    DataNode wins = DataNode::array();
    for (int rank = 0; rank < table.count(); ++rank) {
        for (int run = table[rank].count() - 1; credits(rank, run) > 0; --run) {
            wins.push(DataNode::object({
                {"id", winId(rank, run)},
                {"symbol", symbols[rank]},
                {"symbol_match_count", run},
                {"credits", credits(rank, run)},
            }));
        }
    }
    return wins;
}

} // namespace standin
