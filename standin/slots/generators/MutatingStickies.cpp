#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Cells that land on the first of the `stages` lock for the rest of the free spins. Each spin a locked cell may grow
/// to the next stage, one chance in `grows_one_in` (2); one that has shown the last stage for a spin is freed. The
/// mutation of a spin names what holds for that spin: the cells it frees, those it changes and those it locks.
class MutatingStickies : public SpinFeature {
public:
    explicit MutatingStickies(const GeneratorSetup& setup)
        : SpinFeature(setup)
    {
        for (const DataNode& name : recipe["stages"].items())
            stages.push_back(machine.symbols.named(name.asString()));
        if (stages.empty()) {
            for (const char* name : {"M4", "M3", "M2", "M1"})
                stages.push_back(machine.symbols.named(name));
        }
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        DataNode& locked = spin.memory[name];
        if (!locked.isArray())
            locked = DataNode::array();

        DataNode removed = DataNode::array();
        DataNode mutated = DataNode::array();
        DataNode kept = DataNode::array();
        List<Cell> taken;
        for (const DataNode& entry : locked.items()) {
            const Cell cell{entry["reel"].asInt(), entry["position"].asInt()};
            int stage = entry["stage"].asInt();
            if (stage == stages.count() - 1) {
                removed.push(describe(cell, "from_symbol", *stages[stage]));
                continue;
            }
            if (spin.round.dice.oneIn(recipe["grows_one_in"].asDouble(2))) {
                ++stage;
                mutated.push(describe(cell, "to_symbol", *stages[stage]));
            }
            spin.grid.set(cell, stages[stage]);
            taken.push_back(cell);
            DataNode keptEntry = describe(cell, "to_symbol", *stages[stage]);
            keptEntry["stage"] = stage;
            kept.push(std::move(keptEntry));
        }

        DataNode added = DataNode::array();
        for (const Cell cell : spin.grid.cellsShowing(stages[0]->name)) {
            if (taken.contains(cell))
                continue;
            added.push(describe(cell, "to_symbol", *stages[0]));
            DataNode keptEntry = describe(cell, "to_symbol", *stages[0]);
            keptEntry["stage"] = 0;
            kept.push(std::move(keptEntry));
        }
        locked = kept;
        if (added.items().empty() && mutated.items().empty() && removed.items().empty())
            return;
        spin.addMutation(DataNode::object({{"type", "symbol_locking_with_mutating_symbols"}, {"new_stickies", added},
            {"mutated_stickies", mutated}, {"removed_stickies", removed}}));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != stages[0]->name)
            return {};
        return "Stays where it lands for the rest of the free spins, spinning with the reels, and may grow into a "
               "better symbol each spin before it goes.";
    }

    std::string note() const override { return "Symbols that land stay and grow, spin by spin."; }

private:
    static DataNode describe(Cell cell, const char* key, const Symbol& symbol)
    {
        return DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {key, symbol.name}});
    }

    List<const Symbol*> stages;
};

} // namespace

REGISTER_GENERATOR(MutatingStickies, "mutating_stickies");

} // namespace standin
