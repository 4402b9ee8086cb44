#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Counts the trigger symbols that land on each reel over a run, up to `needed` (= 3), and once a reel has that many
/// converts it: from then to the end of the run it is paid as a reel of `wild` (= WD). The run's spins tell the client
/// of new triggers and conversions as "progressive_vertical_wilds", and of the converted reels as long as any stand.
/// Forced, it converts a reel at once. The machine's reels carry `needed` markers, one lit for each trigger counted.
class VerticalWilds : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        const std::string trigger = recipe["symbol"].asString("TR");
        const Symbol* wild = machine.symbols.named(recipe["wild"].asString("WD"));
        DataNode& counts = spin.memory[name];
        if (!counts.isArray())
            counts = DataNode::array();
        while (counts.items().count() < spin.grid.reelCount())
            counts.push(0);

        DataNode found = DataNode::array();
        List<int> converting;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            const int count = counts[reel].asInt();
            int landed = 0;
            for (int row = 0; row < spin.landed.rowCount(reel); ++row)
                landed += spin.landed.at({reel, row}).baseName == trigger ? 1 : 0;
            if (count >= needed() || landed == 0)
                continue;
            // One entry a reel: the client lights a marker for each trigger that it sees there, as many as we count,
            // and has no more markers than a reel needs.
            found.push(DataNode::object({{"reel", reel}, {"symbol", trigger}}));
            counts[reel] = std::min(count + landed, needed());
            if (counts[reel].asInt() >= needed())
                converting.push_back(reel);
        }
        if (spin.round.isForced(*this) && converting.empty())
            forceConversion(spin, counts, converting);

        bool isAnyConverted = false;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            if (counts[reel].asInt() < needed())
                continue;
            isAnyConverted = true;
            std::ranges::fill(spin.grid.reels[reel], wild);
        }
        if (!isAnyConverted && found.items().empty())
            return;
        DataNode mutation = DataNode::object({{"type", "progressive_vertical_wilds"}, {"to_symbol", wild->name}});
        if (!found.items().empty())
            mutation["triggers_found"] = found;
        if (!converting.empty())
            mutation["vertical_replacements"] = converting;
        spin.addMutation(mutation);
        spin.round.markPlayed(*this);
    }

    std::string note() const override
    {
        const std::string trigger = recipe["symbol"].asString("TR");
        const DataNode& glyphs = machine.record["theme"]["symbols"];
        const std::string shown = glyphs.has(trigger) ? glyphs[trigger].asString() : "trigger symbol";
        return formatText(
            "Each {0} that lands is counted on its reel; at {1}, that reel stays wild to the end.", shown, needed());
    }

private:
    int needed() const { return recipe["needed"].asInt(3); }

    void forceConversion(Spin& spin, DataNode& counts, List<int>& converting) const
    {
        List<int> open;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            if (counts[reel].asInt() < needed())
                open.push_back(reel);
        }
        if (open.empty())
            return;
        const int reel = spin.round.dice.pick(open);
        counts[reel] = needed();
        converting.push_back(reel);
    }
};

} // namespace

REGISTER_GENERATOR(VerticalWilds, "vertical_wilds");

} // namespace standin
