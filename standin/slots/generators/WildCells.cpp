#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 20;

/// Turns single cells anywhere on the reels into a wild. The cells go out as "replacement_cell_wild" pairs of reel and
/// row from 1, with "replace_symbol" or, given `symbols`, one of "replace_symbols" each; or, for the matrix types, as
/// "cell_positions" from reel to rows, with "replace_symbol". `fewest` and `most` cells; `reels` to choose from (=
/// all). With `sticky` the cells stay wild for the rest of the run, kept in the spin's memory, and only new ones are
/// sent. With `in_reel_order` the cells go out reel by reel from the left, each from the bottom, for a client that
/// stages them across the reels.
class WildCells : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void mutate(Spin& spin) const override
    {
        List<Cell> kept = keptCells(spin);
        for (const Cell cell : kept)
            spin.grid.set(cell, machine.symbols.named(recipe["symbol"].asString("WD")));

        const bool mayCover = spin.triggered.empty() || spin.round.isForced(*this);
        if (!mayCover || !comesUp(spin, usualEvery))
            return;
        List<Cell> cells = chooseCells(spin, kept);
        if (cells.empty())
            return;
        if (recipe["in_reel_order"].asBool())
            std::sort(cells.begin(), cells.end(),
                [](Cell a, Cell b) { return a.reel != b.reel ? a.reel < b.reel : a.row < b.row; });
        List<std::string> names;
        for (const Cell cell : cells) {
            names.push_back(chooseSymbol(spin));
            spin.grid.set(cell, machine.symbols.named(names.back()));
        }
        spin.addMutation(describe(cells, names));
        if (recipe["sticky"].asBool()) {
            kept.insert(kept.end(), cells.begin(), cells.end());
            keep(spin, kept);
        }
    }

private:
    DataNode describe(const List<Cell>& cells, const List<std::string>& names) const
    {
        const std::string type = recipe["mutation"].asString("replacement_cell_wild");
        DataNode mutation = DataNode::object({{"type", type}});
        if (type == "replacement_cell_wild") {
            DataNode positions = DataNode::array();
            for (const Cell cell : cells)
                positions.push(List<int>{cell.reel + 1, cell.row + 1});
            mutation["cell_positions"] = positions;
            if (recipe.has("symbols"))
                mutation["replace_symbols"] = names;
            else
                mutation["replace_symbol"] = names.front();
            return mutation;
        }
        // The matrix types name rows by reel, both from 1, in the order in which the cells were drawn.
        DataNode positions = DataNode::object();
        for (const Cell cell : cells)
            positions[std::to_string(cell.reel + 1)].push(cell.row + 1);
        mutation["cell_positions"] = positions;
        mutation["replace_symbol"] = names.front();
        return mutation;
    }

    List<Cell> chooseCells(Spin& spin, const List<Cell>& kept) const
    {
        List<int> everyReel;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel)
            everyReel.push_back(reel);
        List<Cell> open;
        for (const int reel : recipeReels(spin.grid.reelCount(), everyReel)) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (!kept.contains(Cell{reel, row}))
                    open.push_back({reel, row});
            }
        }
        Dice& dice = spin.round.dice;
        dice.shuffle(open);
        const int fewest = recipe["fewest"].asInt(2);
        open.resize(std::min(dice.between(fewest, recipe["most"].asInt(std::max(fewest, 5))), open.count()));
        return open;
    }

    std::string chooseSymbol(Spin& spin) const
    {
        const List<DataNode>& symbols = recipe["symbols"].items();
        if (symbols.empty())
            return recipe["symbol"].asString("WD");
        return symbols[spin.round.dice.below(symbols.count())].asString();
    }

    List<Cell> keptCells(Spin& spin) const
    {
        List<Cell> kept;
        if (!recipe["sticky"].asBool())
            return kept;
        for (const DataNode& cell : spin.memory[name].items())
            kept.push_back({cell[0].asInt(), cell[1].asInt()});
        return kept;
    }

    void keep(Spin& spin, const List<Cell>& cells) const
    {
        DataNode list = DataNode::array();
        for (const Cell cell : cells)
            list.push(List<int>{cell.reel, cell.row});
        spin.memory[name] = list;
    }
};

} // namespace

REGISTER_GENERATOR(WildCells, "wild_cells");

} // namespace standin
