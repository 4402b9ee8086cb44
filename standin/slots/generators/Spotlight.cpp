#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Pays only a window of the reels, as wide as the recipe's own `grid` says, which slides along them from spin to spin:
/// each spin draws where it starts and tells the client as the first reevaluation's "active_reel_start_idx", counted
/// from 1. The reels' set names the window's lines, which the client draws from that reel on.
class Spotlight : public SpinFeature {
public:
    explicit Spotlight(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , lines(GridShape(machine.record.inherited("grid", recipe)))
        , positions(setup.mode->lineSet.shape.reelCount() - lines.shape.reelCount() + 1)
    {
        if (positions < 1)
            throw Fault(name + ": the window is wider than the reels");
        setup.mode->reelSet.lineSetKey = lines.shape.lineSetKey();
    }

    /// It pays other lines than the reels' own, which their price counts, so it is priced as what it changes of them.
    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        spin.paidLines = &lines;
        spin.paidFrom = spin.round.dice.below(positions);
        spin.extras["reevaluations"].push(DataNode::object({{"active_reel_start_idx", spin.paidFrom + 1}}));
    }

    std::string note() const override
    {
        const std::string width = std::to_string(lines.shape.reelCount());
        const std::string picks = "A spotlight picks the " + width + " reels that pay each spin";
        // The pays list wins as long as the reels are wide; they are only met where no spotlight narrows them.
        bool isLongerPaidElsewhere = false;
        for (const DataNode& bonus : machine.record["bonuses"].items()) {
            const auto& features = bonus["features"].items();
            isLongerPaidElsewhere |= bonus["type"].asString() == "free_spins"
                && std::ranges::none_of(
                    features, [](const DataNode& feature) { return feature["type"].asString() == "spotlight"; });
        }
        if (!isLongerPaidElsewhere)
            return picks + ".";
        return picks + ", so the base game pays " + width + " of a kind; longer wins pay in the free spins.";
    }

private:
    const LineSet lines;
    const int positions;
};

} // namespace

REGISTER_GENERATOR(Spotlight, "spotlight");

} // namespace standin
