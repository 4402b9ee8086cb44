#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 6;
constexpr int bigSymbolWidth = 2;

/// On a machine that plays several games at once, folds the wilds that land in one game onto the mirrored cell of the
/// next game, in the same row: the last reel of one game faces the first of the other. The target turns wild before
/// the wins are found. Goes after the "multi_game" recipe, whose games it folds; when forced, the first game's stops
/// must show a wild.
///
/// With `big_symbols`, the same mutation also pops up to `most` (= 1) of them in place, each two reels wide and one of
/// `sizes` (= [3]) rows high, over cells of paying symbols in any game; those cells then pay as the big symbol. A
/// recipe with `folds` false only pops big symbols, and adds them to the fold mutation of an earlier recipe of the
/// spin.
class WildFolds : public SpinFeature {
public:
    explicit WildFolds(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , folds(recipe["folds"].asBool(true))
    {
        for (const DataNode& name : recipe["big_symbols"].items())
            bigSymbols.push_back(name.asString());
        for (const DataNode& size : recipe["sizes"].items())
            sizes.push_back(size.asInt());
        if (sizes.empty())
            sizes = {3};
    }

    bool acceptsStops(const Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return true;
        // Forced, the first game lands a wild to fold, and room for a big symbol when the recipe pops them.
        return (!folds || !spin.landed.cellsShowing("WD").empty()) && (bigSymbols.empty() || hasRoom(spin.landed));
    }

    void mutate(Spin& spin) const override
    {
        if (spin.games.empty() || !comesUp(spin, usualEvery))
            return;
        DataNode paperFolds = folds ? foldWilds(spin) : DataNode::array();
        DataNode popped = bigSymbols.empty() ? DataNode::array() : popBigSymbols(spin);
        if (paperFolds.items().empty() && popped.items().empty())
            return;
        if (DataNode* earlier = earlierMutation(spin)) {
            for (const DataNode& fold : paperFolds.items())
                (*earlier)["paperfolds"].push(fold);
            for (const DataNode& big : popped.items())
                (*earlier)["pop_in_place_symbols"].push(big);
            return;
        }
        spin.addMutation(
            DataNode::object({{"type", mutationType}, {"paperfolds", paperFolds}, {"pop_in_place_symbols", popped}}));
    }

private:
    static constexpr const char* mutationType = "multi_reel_paper_fold_wild_transfer";

    /// The fold mutation of an earlier recipe of the spin, which the client reads as one.
    static DataNode* earlierMutation(Spin& spin)
    {
        if (!spin.extras.has("mutations"))
            return nullptr;
        for (DataNode& mutation : spin.extras["mutations"].items()) {
            if (mutation.get("type").asString() == mutationType)
                return &mutation;
        }
        return nullptr;
    }

    DataNode foldWilds(Spin& spin) const
    {
        DataNode found = DataNode::array();
        List<std::pair<int, Cell>> changed;
        const int gameCount = spin.games.count() + 1;
        for (int from = 0; from < gameCount; ++from) {
            const int to = (from + 1) % gameCount;
            Grid& target = spin.gridOfGame(to);
            for (const Cell cell : spin.gridOfGame(from).cellsShowing("WD")) {
                const Cell mirrored{target.reelCount() - 1 - cell.reel, cell.row};
                if (mirrored.reel < 0 || mirrored.row >= target.rowCount(mirrored.reel))
                    continue;
                found.push(DataNode::object({{"from_layer", from}, {"to_layer", to},
                    {"from_position", List<int>{spin.startingReelOf(from) + cell.reel, cell.row}},
                    {"to_position", List<int>{spin.startingReelOf(to) + mirrored.reel, mirrored.row}}}));
                changed.push_back({to, mirrored});
            }
        }
        // Every fold is read from what landed, so one fold's wild never folds on.
        for (const auto& [game, cell] : changed)
            spin.gridOfGame(game).set(cell, machine.symbols.named("WD"));
        return found;
    }

    /// Covers only paying symbols, so that no wild, fold target or bonus symbol is hidden, and no two big symbols meet.
    DataNode popBigSymbols(Spin& spin) const
    {
        DataNode popped = DataNode::array();
        Dice& dice = spin.round.dice;
        const int gameCount = spin.games.count() + 1;
        const int most = std::max(1, recipe["most"].asInt(1));
        List<std::pair<int, Cell>> covered;
        for (int big = 0; big < most; ++big) {
            // Every place where a big symbol fits, so that a forced spin with room anywhere gets one.
            List<Placement> places;
            for (int game = 0; game < gameCount; ++game) {
                const Grid& grid = spin.gridOfGame(game);
                for (const int size : sizes) {
                    for (int reel = 0; reel + bigSymbolWidth <= grid.reelCount(); ++reel) {
                        const int rows = std::min(grid.rowCount(reel), grid.rowCount(reel + 1));
                        for (int row = 0; row + size <= rows; ++row) {
                            if (isCoverable(grid, game, reel, row, size, covered))
                                places.push_back({game, reel, row, size});
                        }
                    }
                }
            }
            if (places.empty())
                break;
            const auto [game, reel, row, size] = places[dice.below(places.count())];
            Grid& grid = spin.gridOfGame(game);
            const std::string& name = bigSymbols[dice.below(bigSymbols.count())];
            for (int column = reel; column < reel + bigSymbolWidth; ++column) {
                for (int r = row; r < row + size; ++r) {
                    grid.set({column, r}, machine.symbols.named(name));
                    covered.push_back({game, Cell{column, r}});
                }
            }
            popped.push(DataNode::object({{"matrix_id", game}, {"symbol", name}, {"size", size},
                {"position", List<int>{spin.startingReelOf(game) + reel, row}}}));
        }
        return popped;
    }

    bool hasRoom(const Grid& grid) const
    {
        for (int reel = 0; reel + bigSymbolWidth <= grid.reelCount(); ++reel) {
            const int rows = std::min(grid.rowCount(reel), grid.rowCount(reel + 1));
            for (int row = 0; row + std::ranges::min(sizes) <= rows; ++row) {
                if (isCoverable(grid, 0, reel, row, std::ranges::min(sizes), {}))
                    return true;
            }
        }
        return false;
    }

    bool isCoverable(
        const Grid& grid, int game, int reel, int row, int size, const List<std::pair<int, Cell>>& covered) const
    {
        for (int column = reel; column < reel + bigSymbolWidth; ++column) {
            for (int r = row; r < row + size; ++r) {
                const Cell cell{column, r};
                if (!machine.symbols.paying.contains(grid.at(cell).name) || covered.contains(std::pair{game, cell}))
                    return false;
            }
        }
        return true;
    }

    struct Placement {
        int game = 0;
        int reel = 0;
        int row = 0;
        int size = 0;
    };

    const bool folds;
    List<std::string> bigSymbols;
    List<int> sizes;
};

} // namespace

REGISTER_GENERATOR(WildFolds, "wild_folds");

} // namespace standin
