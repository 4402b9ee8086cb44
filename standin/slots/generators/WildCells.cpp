#include "platform/base/Format.h"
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
/// stages them across the reels. With `block` (width and height) the cells are one block of that size that fits on the
/// reels, for a client that lands one object on it. With `alone` the feature stays away from a spin that already
/// carries a mutation, unless it is forced, for a client that stages only the first. With `paid_as` the cells pay as
/// that symbol whatever name they go out with, for a wild that only its machine knows.
class WildCells : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        List<Cell> kept = keptCells(spin);
        for (const Cell cell : kept)
            spin.grid.set(cell, machine.symbols.named(paidAs(recipe["symbol"].asString("WD"))));

        const bool mayCover = spin.triggered.empty() || spin.round.isForced(*this);
        const bool isTaken =
            recipe["alone"].asBool() && !spin.round.isForced(*this) && !spin.extras.get("mutations").items().empty();
        if (!mayCover || isTaken || !comesUp(spin, usualEvery))
            return;
        List<Cell> cells = recipe.has("block") ? chooseBlock(spin) : chooseCells(spin, kept);
        if (cells.empty())
            return;
        if (recipe["in_reel_order"].asBool())
            std::sort(cells.begin(), cells.end(),
                [](Cell a, Cell b) { return a.reel != b.reel ? a.reel < b.reel : a.row < b.row; });
        List<std::string> names;
        for (const Cell cell : cells) {
            names.push_back(chooseSymbol(spin));
            spin.grid.set(cell, machine.symbols.named(paidAs(names.back())));
        }
        spin.addMutation(describe(cells, names));
        if (recipe["sticky"].asBool()) {
            kept.insert(kept.end(), cells.begin(), cells.end());
            keep(spin, kept);
        }
    }

    std::string note() const override
    {
        const int fewest = recipe["fewest"].asInt(2);
        const int most = recipe["most"].asInt(std::max(fewest, 5));
        const std::string spins = recipe["every"].asDouble(usualEvery) <= 1 ? "Every spin turns" : "Some spins turn";
        std::string said = recipe.has("block") ? spins + " a block of cells wild"
            : fewest == most                   ? formatText("{0} {1} cells wild", spins, fewest)
                                               : formatText("{0} {1} to {2} cells wild", spins, fewest, most);
        return said + (recipe["sticky"].asBool() ? ", and they stay wild." : " before the wins.");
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

    /// A block of whole cells: its first reel and its top row drawn from those where it fits, its cells reel by reel,
    /// each from the bottom. Rows count from the bottom, so the top row of a block `height` high is at least that.
    List<Cell> chooseBlock(Spin& spin) const
    {
        const List<DataNode>& size = recipe["block"].items();
        const int width = size.hasIndex(0) ? size[0].asInt() : 2;
        const int height = size.hasIndex(1) ? size[1].asInt() : 2;
        const int reels = spin.grid.reelCount();
        if (width < 1 || height < 1 || width > reels)
            return {};
        int rows = spin.grid.rowCount(0);
        for (int reel = 1; reel < reels; ++reel)
            rows = std::min(rows, spin.grid.rowCount(reel));
        if (height > rows)
            return {};
        Dice& dice = spin.round.dice;
        const int firstReel = dice.between(0, reels - width);
        const int topRow = dice.between(height - 1, rows - 1);
        List<Cell> cells;
        for (int reel = firstReel; reel < firstReel + width; ++reel) {
            for (int row = topRow - height + 1; row <= topRow; ++row)
                cells.push_back({reel, row});
        }
        return cells;
    }

    std::string paidAs(const std::string& name) const { return recipe["paid_as"].asString(name); }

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
