#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 10;

/// Trigger symbols (`symbol` = TW, on the `reels`) whose wilds last to the end of the run, kept in the run's memory.
/// The client reads the landed triggers itself, so no mutation goes out.
///
/// `lasts`: "reel" (the default) turns a reel on which a trigger lands wild, then and on every later spin. "portrait"
/// counts the triggers instead: each `lights` (= 2) of them complete a portrait, whose symbol, one of `portraits` (=
/// M1 to M4) in turn, is wild from then on everywhere but on the first reel (unless `first_reel` is true).
class LastingWilds : public SpinFeature {
public:
    explicit LastingWilds(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , trigger(recipe["symbol"].asString("TW"))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
        for (const int reel : triggerReels(setup.mode->lineSet.shape.reelCount()))
            setup.mode->stripPlan.scatter(trigger, reel, 1);
    }

    void adjustStops(Spin& spin) const override
    {
        const List<int> reels = triggerReels(spin.reelSet->shape.reelCount());
        for (const int reel : reels)
            spin.reelSet->stopOff(spin.stops, reel, trigger, spin.round.dice);
        if (spin.round.played.contains(name) || comesUp(spin, usualEvery))
            spin.reelSet->stopOn(spin.stops, spin.round.dice.pick(reels), trigger, spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        const List<Cell> triggers = spin.landed.cellsShowing(trigger);
        if (!triggers.empty())
            spin.round.markPlayed(*this);
        if (recipe["lasts"].asString("reel") == "portrait")
            paintPortraits(spin, triggers.count());
        else
            keepReels(spin, triggers);
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != trigger)
            return {};
        return recipe["lasts"].asString("reel") == "portrait"
            ? "Lights the meter: each full portrait turns its symbol wild for the rest of the feature."
            : "Turns its reel wild for the rest of the feature.";
    }

private:
    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {1, 2, 3, 4, 5}); }

    void keepReels(Spin& spin, const List<Cell>& triggers) const
    {
        DataNode& reels = spin.memory[name];
        if (!reels.isArray())
            reels = DataNode::array();
        for (const Cell cell : triggers) {
            if (!reels.items().contains(DataNode(cell.reel)))
                reels.push(cell.reel);
        }
        for (const DataNode& reel : reels.items())
            std::ranges::fill(spin.grid.reels[reel.asInt()], wild);
    }

    void paintPortraits(Spin& spin, int landed) const
    {
        DataNode& collected = spin.memory[name];
        collected = collected.asInt() + landed;
        const List<DataNode>& portraits = recipe["portraits"].items();
        static const List<std::string> usual = {"M1", "M2", "M3", "M4"};
        const int portraitCount = portraits.empty() ? usual.count() : portraits.count();
        const int complete = std::min(collected.asInt() / std::max(recipe["lights"].asInt(2), 1), portraitCount);
        const int firstReel = recipe["first_reel"].asBool() ? 0 : 1;
        for (int portrait = 0; portrait < complete; ++portrait) {
            const std::string symbol = portraits.empty() ? usual[portrait] : portraits[portrait].asString();
            for (int reel = firstReel; reel < spin.grid.reelCount(); ++reel) {
                for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                    if (spin.grid.at({reel, row}).baseName == symbol)
                        spin.grid.set({reel, row}, wild);
                }
            }
        }
    }

    const std::string trigger;
    const Symbol* wild;
};

} // namespace

REGISTER_GENERATOR(LastingWilds, "lasting_wilds");

} // namespace standin
