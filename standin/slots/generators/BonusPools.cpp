#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"
#include "standin/slots/generators/BonusPoolDefinition.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 10;
const List<int> usualMultipliers = {3, 5};
const List<std::string> usualExcluded = {"WD", "BN", "SC"};
constexpr const char* wildItem = "wild";

List<int> multipliersOf(const DataNode& recipe)
{
    List<int> multipliers;
    for (const DataNode& multiplier : recipe["multipliers"].items())
        multipliers.push_back(multiplier.asInt());
    return multipliers.empty() ? usualMultipliers : multipliers;
}

List<std::string> excludedOf(const DataNode& recipe)
{
    List<std::string> excluded;
    for (const DataNode& symbol : recipe["exclude"].items())
        excluded.push_back(symbol.asString());
    return excluded.empty() ? usualExcluded : excluded;
}

/// A spin that has won is offered a pick of three: a multiplier of its base payout, another one, or a wild
/// that one of the symbols in view turns into. The server picks; the client shows the pick and applies it.
class BonusPools : public SpinFeature {
public:
    explicit BonusPools(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , pool(bonusPoolKey(machine.key(), recipe))
        , multipliers(multipliersOf(recipe))
        , excluded(excludedOf(recipe))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
        if (multipliers.count() != 2)
            throw Fault(name + " needs two \"multipliers\", beside its wild, for a pick of three");
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    /// The client plays the pick after the rollup of a spin's win, so a forced one needs a win.
    bool acceptsStops(const Spin& spin) const override
    {
        return !spin.round.isForced(*this) || !spin.mode.winsOf(spin.landed, spin.winMultiplier).empty();
    }

    void afterWins(Spin& spin) const override
    {
        // A spin that wins a bonus goes on to it, and the pick would stand in its way.
        if (!spin.triggered.empty() && !spin.round.isForced(*this))
            return;
        const int64_t base = basePayout(spin);
        if (base == 0 || !comesUp(spin, usualEvery))
            return;

        const List<Cell> sources = sourceCells(spin.grid);
        List<std::string> keys;
        for (const int multiplier : multipliers)
            keys.push_back(std::to_string(multiplier - 1));
        if (!sources.empty())
            keys.push_back(wildItem);
        const std::string picked = spin.round.dice.pick(keys);

        DataNode result = DataNode::object();
        result["picks"].push(DataNode::object({{picked, valueOf(picked)}}));
        for (const std::string& key : allKeys()) {
            if (key != picked)
                result["reveals"][key] = valueOf(key);
        }
        spin.extras["bonus_pools"][pool] = std::move(result);

        if (picked == wildItem)
            turnWild(spin, spin.grid.at(spin.round.dice.pick(sources)).baseName);
        else
            // The key is the multiplier less one, which is what it adds to the base payout.
            spin.payBeside(spin.wins, std::stoi(picked));
    }

    std::string note() const override
    {
        return formatText("After a win, pick one of three: a multiplier of x{0} or x{1}, or a symbol that turns wild.",
            multipliers[0], multipliers[1]);
    }

private:
    List<std::string> allKeys() const
    {
        List<std::string> keys;
        for (const int multiplier : multipliers)
            keys.push_back(std::to_string(multiplier - 1));
        keys.push_back(wildItem);
        return keys;
    }

    static std::string valueOf(const std::string& key) { return key == wildItem ? "reevaluation" : "bonus_multiplier"; }

    /// What the client multiplies: the spin's own wins, without what any bonus adds.
    static int64_t basePayout(const Spin& spin)
    {
        int64_t base = 0;
        for (const Win& win : spin.wins)
            base += win.credits * win.multiplier;
        return base;
    }

    /// The cells of the paying symbols that may turn wild.
    List<Cell> sourceCells(const Grid& grid) const
    {
        List<Cell> cells;
        for (int reel = 0; reel < grid.reelCount(); ++reel) {
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                const Symbol& symbol = grid.at({reel, row});
                if (!excluded.contains(symbol.baseName) && machine.symbols.paying.contains(symbol.baseName))
                    cells.push_back({reel, row});
            }
        }
        return cells;
    }

    /// Every cell of the source symbol turns wild, and the grid is paid again as the client will show it.
    void turnWild(Spin& spin, const std::string& source) const
    {
        Grid grid = spin.grid;
        DataNode reevaluation = DataNode::object({{"from_symbol", source}, {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key}, {"outcomes", DataNode::array()}});
        for (const Cell& cell : grid.cellsShowing(source)) {
            grid.set(cell, wild);
            reevaluation["cell_reevaluation"][std::to_string(cell.reel + 1)][std::to_string(cell.row + 1)] = wild->name;
        }
        const List<Win> wins = spin.mode.winsOf(grid, spin.winMultiplier);
        for (const Win& win : wins)
            reevaluation["outcomes"].push(win.toOutcome());
        spin.payBeside(wins);
        spin.extras["reevaluations"] = std::move(reevaluation);
    }

    const std::string pool;
    const List<int> multipliers;
    const List<std::string> excluded;
    const Symbol* const wild;
};

} // namespace

std::string bonusPoolKey(const std::string& machineKey, const DataNode& recipe)
{
    return recipe["pool"].asString(machineKey + "_pool");
}

DataNode bonusPoolDefinition(const std::string& machineKey, const DataNode& recipe)
{
    DataNode items = DataNode::object();
    for (const int multiplier : multipliersOf(recipe))
        items[std::to_string(multiplier - 1)] = "bonus_multiplier";
    items[wildItem] = DataNode::object({{"reevaluations",
        DataNode::object({{wildItem, DataNode::object({{"exclude_symbol", join(excludedOf(recipe), ",")}})}})}});
    return DataNode::object({{"key_name", bonusPoolKey(machineKey, recipe)}, {"show_reveals", true},
        {"trigger_game", false}, {"items", items}});
}

REGISTER_GENERATOR(BonusPools, "bonus_pools");

} // namespace standin
