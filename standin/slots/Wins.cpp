#include "standin/slots/Wins.h"

#include "standin/slots/LinePays.h"
#include "standin/slots/ReelSet.h"

#include <array>
#include <bit>

namespace standin {

namespace {

/// One of the directions in which a grid pays.
struct Direction {
    int reelAt(int step) const { return isFromRight ? reelCount - 1 - step : step; }
    /// A run across all reels is the same run from either side, and pays once.
    bool pays(int run) const { return run < reelCount || !isSecond; }

    int reelCount = 0;
    bool isFromRight = false;
    bool isSecond = false;
};

/// One or both sides of a grid, held in place since every spin asks for them.
struct Directions {
    const Direction* begin() const { return sides.data(); }
    const Direction* end() const { return sides.data() + count; }
    void add(Direction direction) { sides[count++] = direction; }

    std::array<Direction, 2> sides;
    int count = 0;
};

Directions directionsOf(const GridShape& shape)
{
    Directions directions;
    if (shape.paysFromLeft)
        directions.add({shape.reelCount(), false, false});
    if (shape.paysFromRight)
        directions.add({shape.reelCount(), true, shape.paysFromLeft});
    return directions;
}

/// The pay masks of a grid's cells, laid out flat reel after reel, for a grid of the lines' own shape: every line of
/// every spin reads them, and a spin priced by playing it reads them thousands of times over.
struct PayMasks {
    static constexpr int mostCells = 256;

    /// False, with nothing laid out, for a grid of another shape than the lines', or a very large one.
    bool layOut(const Grid& grid, const GridShape& shape)
    {
        if (grid.reelCount() != shape.reelCount() || grid.reelCount() > static_cast<int>(firstCells.size()))
            return false;
        int cells = 0;
        for (int reel = 0; reel < grid.reelCount(); ++reel) {
            if (grid.rowCount(reel) != shape.rows[reel] || cells + grid.rowCount(reel) > mostCells)
                return false;
            firstCells[reel] = cells;
            for (const Symbol* symbol : grid.reels[reel])
                masks[cells++] = symbol->payMask;
        }
        return true;
    }

    uint32_t at(int reel, int row) const { return masks[firstCells[reel] + row]; }

    std::array<uint32_t, mostCells> masks;
    std::array<int, 32> firstCells;
};

/// Looks for the wins of one grid in one direction.
struct WinFinder {
    Cell cellOf(const Payline& line, int step) const
    {
        const int reel = direction.reelAt(step);
        return {reel, shape.isIndependent ? shape.rows[reel] - 1 - line.rows[reel] : line.rows[reel]};
    }

    /// The lines of a shape lie within it, so on a grid of that shape they are read without a look at their bounds.
    [[gnu::always_inline]] uint32_t payMaskOf(const Payline& line, int step) const
    {
        if (!laidOut)
            return grid.at(cellOf(line, step)).payMask;
        const int reel = direction.reelAt(step);
        const int row = line.rows.data()[reel];
        return laidOut->at(reel, shape.isIndependent ? shape.rows.data()[reel] - 1 - row : row);
    }

    void addLineWin(const Payline& line)
    {
        int bestRank = 0;
        int bestRun = 0;
        uint32_t running = payMaskOf(line, 0);
        for (int run = 1; running != 0; ++run) {
            const uint32_t goingOn = run < direction.reelCount ? running & payMaskOf(line, run) : 0;
            // Of the symbols whose run ends here, the first pays most.
            const uint32_t ended = running & ~goingOn;
            if (ended != 0 && pays.credits(std::countr_zero(ended), run) > pays.credits(bestRank, bestRun)) {
                bestRank = std::countr_zero(ended);
                bestRun = run;
            }
            running = goingOn;
        }
        if (bestRun == 0 || !direction.pays(bestRun))
            return;

        Win& win = addWin(Win::Kind::Line, bestRank, bestRun);
        win.line = &line;
        win.cells.reserve(bestRun);
        for (int step = 0; step < bestRun; ++step) {
            win.cells.push_back(cellOf(line, step));
            win.multiplier *= grid.at(win.cells.back()).multiplier;
        }
    }

    void addWaysWin(int rank)
    {
        int64_t ways = 1;
        int run = 0;
        for (; run < direction.reelCount; ++run) {
            const int reel = direction.reelAt(run);
            int matches = 0;
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                if (paysAs(reel, row, rank))
                    matches += grid.at({reel, row}).multiplier;
            }
            if (matches == 0)
                break;
            ways *= matches;
        }
        if (pays.credits(rank, run) == 0 || !direction.pays(run))
            return;

        // Most ranks win nothing, so the cells are gathered only for a win: those of every reel that was looked at.
        List<Cell> cells;
        for (int step = 0; step <= run && step < direction.reelCount; ++step) {
            const int reel = direction.reelAt(step);
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                if (paysAs(reel, row, rank))
                    cells.push_back({reel, row});
            }
        }
        Win& win = addWin(Win::Kind::Cluster, rank, run);
        win.multiplier = ways;
        win.cells = std::move(cells);
    }

    bool paysAs(int reel, int row, int rank) const
    {
        return laidOut ? (laidOut->at(reel, row) >> rank & 1) != 0 : grid.at({reel, row}).paysAs(rank);
    }

    Win& addWin(Win::Kind kind, int rank, int run)
    {
        wins.push_back({.kind = kind, .id = LinePays::winId(rank, run), .credits = pays.credits(rank, run)});
        wins.back().isFromRight = direction.isFromRight;
        return wins.back();
    }

    const Grid& grid;
    const GridShape& shape;
    const LinePays& pays;
    Direction direction;
    List<Win>& wins;
    const PayMasks* laidOut = nullptr;
};

/// The share of a strip that pays as the symbol, with or without each cell's multiplier.
double shareOf(const Strip& strip, int rank, bool isMultiplied)
{
    double cells = 0;
    for (const Symbol* symbol : strip)
        cells += symbol->paysAs(rank) ? (isMultiplied ? symbol->multiplier : 1) : 0;
    return cells / strip.count();
}

/// The share of a strip that pays as the symbol and as a better one too, as a wild does.
double sharedShareOf(const Strip& strip, int rank)
{
    const uint32_t better = (1u << rank) - 1;
    double cells = 0;
    for (const Symbol* symbol : strip)
        cells += symbol->paysAs(rank) && (symbol->payMask & better) != 0 ? symbol->multiplier : 0;
    return cells / strip.count();
}

double chanceOfStopping(const ReelSet& reelSet, int reel, int rank)
{
    if (reelSet.shape.lineCount > 0)
        return 1 - shareOf(reelSet.strips[reel], rank, false);
    return 1 - reelSet.chanceOfAny(reel, [rank](const Symbol& symbol) { return symbol.paysAs(rank); });
}

} // namespace

DataNode Win::toOutcome() const
{
    constexpr const char* typeNames[] = {"line", "cluster", "scatter"};
    DataNode outcome = DataNode::object({
        {"outcome_type", typeNames[static_cast<int>(kind)]},
        {"win_id", id},
        {"credits", credits},
        {"multiplier", multiplier},
    });
    if (line)
        outcome["pay_line"] = line->key;
    if (isFromRight)
        outcome["from_right"] = true;
    if (!bonus.isNull())
        outcome["outcomes"].push(bonus);
    return outcome;
}

List<Win> findWins(const Grid& grid, const LineSet& lineSet, const LinePays& pays, int symbolCount)
{
    List<Win> wins;
    PayMasks masks;
    const bool isLaidOut = masks.layOut(grid, lineSet.shape);
    for (const Direction& direction : directionsOf(lineSet.shape)) {
        WinFinder finder{grid, lineSet.shape, pays, direction, wins, isLaidOut ? &masks : nullptr};
        for (const Payline& line : lineSet.lines)
            finder.addLineWin(line);
        for (int rank = 0; lineSet.lines.empty() && rank < symbolCount; ++rank)
            finder.addWaysWin(rank);
    }
    return wins;
}

void expectWins(Expectation& expectation, const ReelSet& reelSet, int symbolCount, double spins)
{
    const GridShape& shape = reelSet.shape;
    const bool hasLines = shape.lineCount > 0;
    for (const Direction& direction : directionsOf(shape)) {
        for (int rank = 0; rank < symbolCount; ++rank) {
            double runs = spins * (hasLines ? shape.lineCount : 1);
            // A line of wilds alone is one win, of the best symbol they stand for, and not one of every symbol.
            double sharedRuns = hasLines ? runs : 0;
            for (int run = 1; run <= shape.reelCount() && direction.pays(run); ++run) {
                const int reel = direction.reelAt(run - 1);
                runs *= shareOf(reelSet.strips[reel], rank, true) * (hasLines ? 1 : shape.rows[reel]);
                sharedRuns *= sharedShareOf(reelSet.strips[reel], rank);
                const bool isFull = run == shape.reelCount();
                expectation.hits[{rank, run}] +=
                    (runs - sharedRuns) * (isFull ? 1 : chanceOfStopping(reelSet, direction.reelAt(run), rank));
            }
        }
    }
}

} // namespace standin
