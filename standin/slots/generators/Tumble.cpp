#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Takes the winning symbols away, lets the strips slide into the gaps, and pays again until nothing wins.
class Tumble : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void beforeStops(Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return;
        spin.round.markPlayed(*this);
        for (int draw = 0; draw < mostDraws; ++draw) {
            spin.stops = spin.reelSet->randomStops(spin.round.dice);
            if (!spin.mode.winsOf(spin.reelSet->show(spin.stops)).empty())
                return;
        }
    }

    void afterWins(Spin& spin) const override
    {
        // The symbols that have won a bonus stay where the player saw them land.
        if (!spin.triggered.empty())
            return;

        Grid grid = spin.grid;
        List<int> taken;
        taken.resize(grid.reelCount());
        List<Win> wins = spin.wins;
        for (int step = 1; !wins.empty(); ++step) {
            for (int reel = 0; reel < grid.reelCount(); ++reel)
                refill(spin, grid, reel, wins, taken[reel]);
            wins = step < mostSteps ? spin.mode.winsOf(grid, spin.winMultiplier) : List<Win>();
            addStep(spin, wins);
            spin.round.markPlayed(*this);
        }
    }

private:
    /// Strips that are all wild would tumble for ever.
    static constexpr int mostSteps = 50;
    static constexpr int mostDraws = 200;

    static bool isWinner(const List<Win>& wins, Cell cell)
    {
        for (const Win& win : wins) {
            if (win.cells.contains(cell))
                return true;
        }
        return false;
    }

    static void refill(const Spin& spin, Grid& grid, int reel, const List<Win>& wins, int& taken)
    {
        const int rows = grid.rowCount(reel);
        List<const Symbol*> column;
        for (int row = 0; row < rows; ++row) {
            if (!isWinner(wins, {reel, row}))
                column.push_back(grid.reels[reel][row]);
        }
        while (column.count() < rows)
            column.push_back(spin.reelSet->above(reel, spin.stops[reel], rows + taken++));
        grid.reels[reel] = column;
    }

    static void addStep(Spin& spin, const List<Win>& wins)
    {
        DataNode step = DataNode::object({
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reel_stops", spin.stops},
            {"outcomes", DataNode::array()},
        });
        for (const Win& win : wins) {
            step["outcomes"].push(win.toOutcome());
            spin.extraCredits += win.total();
        }
        spin.extras["tumble_outcomes"].push(std::move(step));
    }
};

} // namespace

REGISTER_GENERATOR(Tumble, "tumble");

} // namespace standin
