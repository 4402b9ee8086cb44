#include "standin/slots/Machine.h"

#include <algorithm>
#include <limits>

namespace standin {

namespace {

/// Every wild that lands stays for the rest of the free spins, and each spin it slides to another row of its own
/// reel, drawn among the rows that no other stay-wild of the reel has taken. Wilds that land on free cells join them.
/// A spin that brings new ones may add "spins_per_new" free spins, up to "most_added_spins" in the run. The wilds are
/// on the grid before any win is looked for, so the spin pays what the client shows.
class SlidingStickies : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        const Symbol* wild = machine.symbols.named(recipe["symbol"].asString("WD"));
        DataNode& stuck = spin.memory[name];
        if (!stuck.isArray())
            stuck = DataNode::array();

        DataNode moved = DataNode::array();
        DataNode kept = DataNode::array();
        List<Cell> taken;
        for (const DataNode& entry : stuck.items()) {
            const int reel = entry["reel"].asInt();
            List<int> rows;
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (!taken.contains(Cell{reel, row}))
                    rows.push_back(row);
            }
            if (rows.empty())
                continue;
            const int row = spin.round.dice.pick(rows);
            taken.push_back({reel, row});
            moved.push(DataNode::object({{"reel", reel}, {"position", entry["position"].asInt()}, {"to_position", row},
                {"symbol", wild->name}}));
            kept.push(DataNode::object({{"reel", reel}, {"position", row}}));
        }

        DataNode added = DataNode::array();
        for (const Cell cell : spin.landed.cellsShowing(wild->name)) {
            if (taken.contains(cell))
                continue;
            taken.push_back(cell);
            added.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"symbol", wild->name}}));
            kept.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}}));
        }
        for (const Cell cell : taken)
            spin.grid.set(cell, wild);
        stuck = kept;
        if (moved.items().empty() && added.items().empty())
            return;

        DataNode mutation = DataNode::object(
            {{"type", "sliding_sticky_symbols"}, {"old_sliding_wilds", moved}, {"new_sliding_wilds", added}});
        DataNode& run = spin.memory[name + " run"];
        if (!added.items().empty()) {
            const int most = recipe["most_added_spins"].asInt(std::numeric_limits<int>::max());
            if (const int spins = std::min(recipe["spins_per_new"].asInt(), most - run["added"].asInt()); spins > 0) {
                mutation["free_spins_count"] = spins;
                run["added"] = run["added"].asInt() + spins;
                spin.addedSpins += spins;
            }
        }
        spin.addMutation(mutation);
        spin.round.markPlayed(*this);
    }

private:
    std::string note() const override { return "Wilds stay to the end, sliding along their reel each spin."; }
};

} // namespace

REGISTER_GENERATOR(SlidingStickies, "sliding_sticky_symbols");

} // namespace standin
