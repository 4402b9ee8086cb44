#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 15;

/// A trigger symbol that lands turns wild, and sets off wilds in a few other cells. The client learns the cells from a
/// trigger grid: one key for each cell, "reel_<reel>_position_<row>", whose value is the symbol that it becomes.
class TriggerWilds : public SpinFeature {
public:
    explicit TriggerWilds(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , trigger(recipe["symbol"].asString("TW"))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
        for (const int reel : triggerReels(setup.mode->lineSet.shape.reelCount()))
            setup.mode->stripPlan.scatter(trigger, reel, 1);
    }

    void adjustStops(Spin& spin) const override
    {
        // The trigger shows only as often as the recipe says, since every one that lands goes off.
        for (const int reel : triggerReels(spin.reelSet->shape.reelCount()))
            spin.reelSet->stopOff(spin.stops, reel, trigger, spin.round.dice);
        if (!cameUp(spin))
            return;
        const List<int> reels = triggerReels(spin.reelSet->shape.reelCount());
        spin.reelSet->stopOn(spin.stops, spin.round.dice.pick(reels), trigger, spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        const List<Cell> triggers = spin.grid.cellsShowing(trigger);
        if (triggers.empty())
            return;
        spin.round.markPlayed(*this);

        DataNode mutation = DataNode::object({{"type", "trigger_replace_multi"}});
        for (const Cell cell : chooseCells(spin)) {
            mutation["reel_" + std::to_string(cell.reel) + "_position_" + std::to_string(cell.row)] = wild->name;
            spin.grid.set(cell, wild);
        }
        for (const Cell cell : triggers)
            spin.grid.set(cell, wild);
        spin.addMutation(std::move(mutation));
    }

private:
    /// A redraw asks again, and a forced feature that has already come up this spin is no longer forced.
    bool cameUp(Spin& spin) const { return spin.round.played.contains(name) || comesUp(spin, usualEvery); }

    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {1, 2, 3}); }

    /// Cells that show a paying symbol, so that the trigger and any bonus symbol stay as they landed.
    List<Cell> chooseCells(Spin& spin) const
    {
        List<Cell> cells;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (spin.grid.at({reel, row}).payMask != 0 && spin.grid.at({reel, row}).baseName != wild->baseName)
                    cells.push_back({reel, row});
            }
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(cells);
        cells.resize(std::min(cells.count(), dice.between(recipe["fewest"].asInt(1), recipe["most"].asInt(4))));
        return cells;
    }

    const std::string trigger;
    const Symbol* wild;
};

} // namespace

REGISTER_GENERATOR(TriggerWilds, "trigger_wilds");

} // namespace standin
