#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Free spins that run uncounted until their first spin brings a pick: the player's pick is the number of spins that
/// are left, and the wilds that the spin lays down stay for all of them.
class SpinPick : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        const Symbol* wild = machine.symbols.named(recipe["symbol"].asString("WD"));
        DataNode& locked = spin.memory[name];
        if (spin.index == 0) {
            spin.round.markPlayed(*this);
            locked = DataNode::array();
            for (const Cell cell : chooseCells(spin))
                locked.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"to_symbol", wild->name}}));
            spin.addMutation(DataNode::object({
                {"type", "free_spin_trigger_wild_locking"},
                {"wheel", reveals(spin)},
                {"new_stickies", locked},
                {"trigger_wilds", DataNode::array()},
            }));
        }
        for (const DataNode& entry : locked.items())
            spin.grid.set({entry["reel"].asInt(), entry["position"].asInt()}, wild);
        if (spin.index > 0 && recipe.has("marks"))
            markCells(spin, locked);
    }

    std::string note() const override
    {
        return "The first spin lays wilds that stay for the whole run, then a pick tells how many spins follow it.";
    }

private:
    /// The first spin is the pick's, so the pick is worth the rest of the run.
    int spinsAfterPick() const
    {
        const int spins = parent ? parent->recipe["spins"].asInt(10) : 10;
        return std::max(1, spins - 1);
    }

    DataNode reveals(Spin& spin) const
    {
        const int picks = recipe["picks"].asInt(4);
        const int won = spinsAfterPick();
        List<int> others;
        for (int value = std::max(2, won - 3); others.count() < picks - 1; ++value) {
            if (value != won)
                others.push_back(value);
        }
        spin.round.dice.shuffle(others);
        DataNode wheel = DataNode::array({DataNode::object({{"selected", true}, {"value", won}})});
        for (const int value : others)
            wheel.push(DataNode::object({{"selected", false}, {"value", value}}));
        return wheel;
    }

    /// With "marks", each spin after the pick's names a few other cells in a trigger grid, which turn into the marks'
    /// symbol and are paid so.
    void markCells(Spin& spin, const DataNode& locked) const
    {
        const DataNode& marks = recipe["marks"];
        const Symbol* mark = machine.symbols.named(marks["symbol"].asString("WD"));
        List<Cell> free;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                const bool isLocked = std::ranges::any_of(locked.items(), [&](const DataNode& entry) {
                    return entry["reel"].asInt() == reel && entry["position"].asInt() == row;
                });
                if (!isLocked)
                    free.push_back({reel, row});
            }
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(free);
        free.resize(std::min(free.count(), dice.between(marks["fewest"].asInt(0), marks["most"].asInt(3))));
        DataNode cells = DataNode::array();
        for (const Cell cell : free) {
            cells.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"to_symbol", mark->name}}));
            spin.grid.set(cell, mark);
        }
        spin.addMutation(DataNode::object({
            {"type", "free_spin_trigger_wild_locking"},
            {"new_stickies", DataNode::array()},
            {"trigger_wilds", cells},
        }));
    }

    List<Cell> chooseCells(Spin& spin) const
    {
        // Whole reels, where the recipe names them: the pick's wilds then stand as one tall wild.
        if (recipe.has("reels")) {
            List<Cell> cells;
            for (const int reel : recipeReels(spin.grid.reelCount(), {}))
                for (int row = 0; row < spin.grid.rowCount(reel); ++row)
                    cells.push_back({reel, row});
            return cells;
        }
        List<Cell> cells;
        for (int reel = 1; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row)
                cells.push_back({reel, row});
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(cells);
        cells.resize(std::min(cells.count(), dice.between(recipe["fewest"].asInt(2), recipe["most"].asInt(4))));
        return cells;
    }
};

} // namespace

REGISTER_GENERATOR(SpinPick, "spin_pick");

} // namespace standin
