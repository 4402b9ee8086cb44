#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 15;

/// A trigger symbol that lands turns wild, and sets off wilds in a few other cells. The client learns the cells from a
/// trigger grid: one key for each cell, "reel_<reel>_position_<row>", whose value is the symbol that it becomes. The
/// recipe's "mutation" names the grid's type, for the presenter that the machine's client has, and its "wild" what the
/// cells and the trigger become.
///
/// With `fill`, the trigger is the symbol filling every one of the `reels` instead, which stay as they are, and a fill
/// that the reels come to by themselves sets the wilds off too.
///
/// With the mutation "linking_wilds", two triggers land on two of the `reels` and link: they and every cell of the
/// block that they span turn wild, told as the triggers' cells ("trigger_symbol") and the changed ones
/// ("mutated_symbol"), rows from the bottom.
class TriggerWilds : public SpinFeature {
public:
    explicit TriggerWilds(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , trigger(recipe["symbol"].asString("TW"))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
        , isFill(recipe["fill"].asBool())
        , mutationType(recipe["mutation"].asString("trigger_replace_multi"))
        , reelCount(setup.mode->lineSet.shape.reelCount())
    {
        if (isFill)
            return;
        for (const int reel : triggerReels(reelCount))
            setup.mode->stripPlan.scatter(trigger, reel, 1);
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    /// Its triggers land only when it comes up, and a fill that the reels come to by themselves is priced apart.
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }

    /// A fill comes when its reels are full of the trigger, which its roll alone moves them to. A trigger that lands
    /// is kept off the reels on the other spins, which is played for.
    double chanceByTheReels(const ReelSet& reels) const override
    {
        if (!isFill)
            return -1;
        return reels.chanceOfFull(triggerReels(reels.shape.reelCount()), trigger);
    }

    void adjustStops(Spin& spin) const override
    {
        const List<int> reels = triggerReels(spin.reelSet->shape.reelCount());
        if (isFill) {
            List<int> stops = spin.stops;
            const auto fill = [&](int reel) { return spin.reelSet->stopFull(stops, reel, trigger, spin.round.dice); };
            if (cameUp(spin, usualEvery) && std::ranges::all_of(reels, fill))
                spin.stops = stops;
            return;
        }
        // The trigger shows only as often as the recipe says, since every one that lands goes off.
        for (const int reel : reels)
            spin.reelSet->stopOff(spin.stops, reel, trigger, spin.round.dice);
        if (!cameUp(spin, usualEvery))
            return;
        if (!isLinking()) {
            spin.reelSet->stopOn(spin.stops, spin.round.dice.pick(reels), trigger, spin.round.dice);
            return;
        }
        List<int> landing = reels;
        spin.round.dice.shuffle(landing);
        landing.resize(std::min(landing.count(), 2));
        for (const int reel : landing)
            spin.reelSet->stopOn(spin.stops, reel, trigger, spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        const List<Cell> triggers = isFill ? List<Cell>{} : spin.grid.cellsShowing(trigger);
        if (isFill ? !isFilled(spin.grid) : triggers.empty())
            return;
        if (isLinking()) {
            if (triggers.count() == 2)
                link(spin, triggers);
            return;
        }
        spin.round.markPlayed(*this);

        DataNode mutation = DataNode::object({{"type", mutationType}});
        for (const Cell cell : chooseCells(spin)) {
            mutation["reel_" + std::to_string(cell.reel) + "_position_" + std::to_string(cell.row)] = wild->name;
            spin.grid.set(cell, wild);
        }
        for (const Cell cell : triggers)
            spin.grid.set(cell, wild);
        spin.addMutation(std::move(mutation));
    }

    /// A fill is told as its neighbours on the page are, naming the symbol and the reels that it fills.
    std::string note() const override
    {
        if (!isFill)
            return {};
        return fillRole(symbolNamed(trigger));
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != trigger)
            return {};
        return isFill ? fillRole("it") : "Turns wild where it lands, and turns other cells wild with it.";
    }

private:
    bool isLinking() const { return mutationType == "linking_wilds"; }

    /// "When it fills reels 1 and 5, 1 to 3 other cells turn wild.": the reels full of the trigger stay as they are.
    std::string fillRole(const std::string& subject) const
    {
        const int fewest = std::max(1, recipe["fewest"].asInt(1));
        const int most = std::max(fewest, recipe["most"].asInt(4));
        const std::string count = fewest == most ? std::to_string(most) : formatText("{0} to {1}", fewest, most);
        return "When " + subject + " fills " + reelsNamed(triggerReels(reelCount)) + ", " + count
            + (most == 1 ? " other cell turns wild." : " other cells turn wild.");
    }

    void link(Spin& spin, List<Cell> triggers) const
    {
        spin.round.markPlayed(*this);
        std::ranges::sort(triggers, [](Cell a, Cell b) { return a.reel < b.reel; });
        DataNode mutation = DataNode::object({{"type", mutationType}});
        DataNode& triggerCells = mutation["trigger_symbol"] = DataNode::array();
        DataNode& mutatedCells = mutation["mutated_symbol"] = DataNode::array();
        for (const Cell cell : triggers)
            triggerCells.push(
                DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"symbol_name", trigger}}));
        const int lowest = std::min(triggers[0].row, triggers[1].row);
        const int highest = std::max(triggers[0].row, triggers[1].row);
        for (int reel = triggers[0].reel; reel <= triggers[1].reel; ++reel) {
            for (int row = lowest; row <= highest && row < spin.grid.rowCount(reel); ++row) {
                const Cell cell{reel, row};
                if (triggers.contains(cell) || spin.grid.at(cell).baseName == wild->baseName)
                    continue;
                mutatedCells.push(DataNode::object({{"reel", reel}, {"position", row}, {"to_symbol", wild->name}}));
                spin.grid.set(cell, wild);
            }
        }
        for (const Cell cell : triggers)
            spin.grid.set(cell, wild);
        spin.addMutation(std::move(mutation));
    }

    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {1, 2, 3}); }

    bool isFilled(const Grid& grid) const
    {
        const List<int> reels = triggerReels(grid.reelCount());
        return std::ranges::all_of(reels, [&](int reel) { return grid.isFull(reel, trigger); });
    }

    /// Cells that show a paying symbol, so that the trigger and any bonus symbol stay as they landed.
    List<Cell> chooseCells(Spin& spin) const
    {
        const List<int> filled = isFill ? triggerReels(spin.grid.reelCount()) : List<int>{};
        List<Cell> cells;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            if (filled.contains(reel))
                continue;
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
    const bool isFill;
    const std::string mutationType;
    const int reelCount;
};

} // namespace

REGISTER_GENERATOR(TriggerWilds, "trigger_wilds");

} // namespace standin
