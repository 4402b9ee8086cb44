#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <memory>

namespace standin {

namespace {

/// Pays each spin on one of the recipe's `layouts`, each with a `grid` of its own laid over the machine's and, but for
/// the first, the base layout, an `every`: the spin pays that layout's lines over its reels from the first, and names
/// its payline set as "pay_line_set". The reels past the layout's stop as ever but pay nothing. The machine's reel set
/// names the base layout's set, as the client starts on it; each wider layout has a reel set of its own on the same
/// strips, named `<reel set>_<reels>`, which the spin names, so that the client draws the wins on that layout's lines.
class ReelSize : public SpinFeature {
public:
    explicit ReelSize(const GeneratorSetup& setup)
        : SpinFeature(setup)
    {
        for (const DataNode& layout : recipe["layouts"].items()) {
            layouts.push_back(
                {LineSet(GridShape(machine.record.inherited("grid", layout))), layout["every"].asDouble(10)});
            if (layouts.back().lines.shape.reelCount() > setup.mode->lineSet.shape.reelCount())
                throw Fault(name + ": a layout is wider than the reels");
        }
        if (layouts.count() < 2)
            throw Fault(name + " needs a base layout and at least one other");
        ReelSet& reels = setup.mode->reelSet;
        reels.lineSetKey = layouts.front().lines.shape.lineSetKey();
        for (int index = 1; index < layouts.count(); ++index)
            machine.gameData["reel_sets"].push(layoutReelSet(reels, layouts[index]));
    }

    /// It pays other lines than the reels' own, which their price counts, so it is priced as what it changes of them.
    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        int chosen = 0;
        if (spin.round.isForced(*this)) {
            chosen = 1 + spin.round.dice.below(layouts.count() - 1);
        } else if (!spin.isQuiet) {
            for (int index = 1; index < layouts.count() && chosen == 0; ++index)
                chosen = spin.round.dice.oneIn(layouts[index].every) ? index : 0;
        }
        if (chosen > 0)
            spin.round.markPlayed(*this);
        spin.paidLines = &layouts[chosen].lines;
        spin.paidFrom = 0;
        spin.extras["pay_line_set"] = layouts[chosen].lines.shape.lineSetKey();
        if (chosen > 0) {
            auto wider = std::make_shared<ReelSet>(*spin.reelSet);
            wider->key = keyOf(*spin.reelSet, layouts[chosen]);
            spin.ownReelSet = wider;
            spin.reelSet = wider.get();
        }
    }

    std::string note() const override { return "The reels open wider for some spins, and pay more lines then."; }

private:
    struct Layout {
        LineSet lines;
        double every = 10;
    };

    static std::string keyOf(const ReelSet& reels, const Layout& layout)
    {
        return reels.key + "_" + std::to_string(layout.lines.shape.reelCount());
    }

    /// The machine's reels on its own strips, which are published under the base reel set's key.
    static DataNode layoutReelSet(const ReelSet& base, const Layout& layout)
    {
        DataNode reels = DataNode::array();
        for (int reel = 0; reel < base.shape.reelCount(); ++reel) {
            reels.push(DataNode::object({{"reel_strip", base.key + "_" + std::to_string(reel + 1)},
                {"visible_symbols", base.shape.rows[reel]}, {"reel_id", reel + 1}, {"position", 0}}));
        }
        return DataNode::object({{"key_name", keyOf(base, layout)}, {"pay_line_set", layout.lines.shape.lineSetKey()},
            {"is_independent_reels", false}, {"reels", reels}});
    }

    List<Layout> layouts;
};

} // namespace

REGISTER_GENERATOR(ReelSize, "reel_size");

} // namespace standin
