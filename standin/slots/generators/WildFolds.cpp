#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 6;
constexpr int bigSymbolWidth = 2;
constexpr int mostDraws = 1'000;

/// On a machine that plays several games at once, folds the wilds that land in one game onto the mirrored cell of the
/// next game, in the same row: the last reel of one game faces the first of the other. The target turns wild before
/// the wins are found. Goes after the "multi_game" recipe, whose games it folds; when forced, the first game's stops
/// must show a wild where the player sees them. Where a layer stands in front of a game, the wild that folds and the
/// cell it folds onto are the ones the player sees, which may be the layer's.
///
/// With `big_symbols`, the same mutation also pops up to `most` (= 1) of them in place, each two reels wide and one of
/// `sizes` (= [3]) rows high, over cells of paying symbols that the player sees on one layer; those cells then pay as
/// the big symbol. A recipe with `folds` false only pops big symbols, and adds them to the fold mutation of an earlier
/// recipe of the spin.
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

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }
    /// It comes up by its roll alone, and changes nothing on the spins that it does not come up in.
    double chanceByTheReels(const ReelSet&) const override { return 0; }

    bool acceptsStops(const Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return true;
        // Forced, the first game lands a wild to fold, and room for a big symbol when the recipe pops them.
        return (!folds || !seenCells(spin, 0, spin.landed.cellsShowing("WD")).empty())
            && (bigSymbols.empty() || hasRoom(spin));
    }

    void mutate(Spin& spin) const override
    {
        // Coming up takes the feature off the round's forced ones. Played for its price, it comes up as by its roll,
        // finding room for a big symbol or none as the layers fall.
        const bool isForced = spin.round.isForced(*this) && !spin.isPriced;
        if (spin.games.empty() || !comesUp(spin, usualEvery))
            return;
        DataNode paperFolds = folds ? foldWilds(spin) : DataNode::array();
        if (!bigSymbols.empty() && isForced)
            makeRoomInFront(spin);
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

    std::string note() const override
    {
        std::string said = folds ? "Each wild that lands in a game folds over onto the same cell of the next game, "
                                   "where it pays too."
                                 : "";
        if (!bigSymbols.empty()) {
            List<std::string> pictures;
            for (const std::string& symbol : bigSymbols)
                pictures.push_back(symbolNamed(symbol));
            const std::string last = pictures.back();
            pictures.pop_back();
            const int most = std::max(1, recipe["most"].asInt(1));
            said += std::string(said.empty() ? "" : " ")
                + formatText(most == 1 ? "A giant {0}, two reels wide, can pop up over the cells of any game and pay "
                                         "there."
                                       : "Up to {1} giant {0}, two reels wide, can pop up over the cells of any game "
                                         "and pay there.",
                    (pictures.empty() ? "" : join(pictures, ", ") + " or ") + last, most);
        }
        return said;
    }

private:
    struct Placement {
        int layer = 0;
        int reel = 0;
        int row = 0;
        int size = 0;
    };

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
        struct Fold {
            int layer;
            Cell cell;
        };
        List<Fold> changed;
        const List<int> played = gamesOf(spin);
        for (int index = 0; index < played.count(); ++index) {
            const int from = played[index];
            const int to = played[(index + 1) % played.count()];
            const Grid& target = spin.gridOfGame(to);
            for (const Cell cell : spin.gridOfGame(from).cellsShowing("WD")) {
                const Cell mirrored{target.reelCount() - 1 - cell.reel, cell.row};
                if (mirrored.reel < 0 || mirrored.row >= target.rowCount(mirrored.reel))
                    continue;
                const auto [fromLayer, fromCell] = spin.visibleCellOf(from, cell);
                const auto [toLayer, toCell] = spin.visibleCellOf(to, mirrored);
                found.push(DataNode::object({{"from_layer", fromLayer}, {"to_layer", toLayer},
                    {"from_position", List<int>{spin.startingReelOf(fromLayer) + fromCell.reel, fromCell.row}},
                    {"to_position", List<int>{spin.startingReelOf(toLayer) + toCell.reel, toCell.row}}}));
                changed.push_back({toLayer, toCell});
            }
        }
        // Every fold is read from what landed, so one fold's wild never folds on.
        for (const Fold& fold : changed)
            spin.setCellOfLayer(fold.layer, fold.cell, machine.symbols.named("WD"));
        return found;
    }

    /// The games that pay, in order; a layer in front of one is part of it.
    static List<int> gamesOf(const Spin& spin)
    {
        List<int> played;
        for (int game = 0; game <= spin.games.count(); ++game) {
            if (!spin.isFrontLayer(game))
                played.push_back(game);
        }
        return played;
    }

    /// Of a layer's cells, those that no layer in front of it hides.
    static List<Cell> seenCells(const Spin& spin, int layer, const List<Cell>& cells)
    {
        List<Cell> seen;
        for (const Cell cell : cells) {
            if (spin.visibleCellOf(layer, cell).first == layer)
                seen.push_back(cell);
        }
        return seen;
    }

    /// Forced, a big symbol must find room. Where the layers in front of the games have none, they are drawn again
    /// until one shows paying symbols alone; the reels behind stay as they landed, so no bonus comes or goes. A fold
    /// of the spin may already stand on them, and then they stay too.
    void makeRoomInFront(Spin& spin) const
    {
        if (earlierMutation(spin) || !placesOf(spin, {}).empty())
            return;
        for (int layer = 1; layer <= spin.games.count(); ++layer) {
            if (!spin.isFrontLayer(layer))
                continue;
            Spin::Game& front = spin.games[layer - 1];
            for (int draw = 0; draw < mostDraws; ++draw) {
                const List<int> stops = front.reels->randomStops(spin.round.dice);
                const Grid shown = front.reels->show(stops);
                if (!shown.reels.empty() && isCoverable(shown, 0, 0, shown.rowCount(0), shown.reelCount())) {
                    front.stops = stops;
                    front.grid = shown;
                    spin.layFrontOver(layer);
                    return;
                }
            }
        }
    }

    /// Every place where a big symbol fits, so that a forced spin with room anywhere gets one.
    List<Placement> placesOf(const Spin& spin, const List<std::pair<int, Cell>>& covered) const
    {
        List<Placement> places;
        for (int layer = 0; layer <= spin.games.count(); ++layer) {
            const Grid& grid = spin.gridOfGame(layer);
            for (const int size : sizes) {
                for (int reel = 0; reel + bigSymbolWidth <= grid.reelCount(); ++reel) {
                    const int rows = std::min(grid.rowCount(reel), grid.rowCount(reel + 1));
                    for (int row = 0; row + size <= rows; ++row) {
                        if (isCoverable(spin, layer, reel, row, size, covered))
                            places.push_back({layer, reel, row, size});
                    }
                }
            }
        }
        return places;
    }

    /// Covers only paying symbols, so that no wild, fold target or bonus symbol is hidden, and no two big symbols meet.
    /// A big symbol stands on the reels of one layer, in cells that the player sees.
    DataNode popBigSymbols(Spin& spin) const
    {
        DataNode popped = DataNode::array();
        Dice& dice = spin.round.dice;
        const int most = std::max(1, recipe["most"].asInt(1));
        List<std::pair<int, Cell>> covered;
        for (int big = 0; big < most; ++big) {
            const List<Placement> places = placesOf(spin, covered);
            if (places.empty())
                break;
            const auto [layer, reel, row, size] = places[dice.below(places.count())];
            const std::string& name = bigSymbols[dice.below(bigSymbols.count())];
            for (int column = reel; column < reel + bigSymbolWidth; ++column) {
                for (int r = row; r < row + size; ++r) {
                    spin.setCellOfLayer(layer, {column, r}, machine.symbols.named(name));
                    covered.push_back({layer, Cell{column, r}});
                }
            }
            popped.push(DataNode::object({{"matrix_id", layer}, {"symbol", name}, {"size", size},
                {"position", List<int>{spin.startingReelOf(layer) + reel, row}}}));
        }
        return popped;
    }

    /// The first game's reels have room for the smallest big symbol, or a layer in front of a game, drawn later, may.
    bool hasRoom(const Spin& spin) const
    {
        for (int layer = 1; layer <= spin.mode.grid["layers"].items().count(); ++layer) {
            if (spin.isFrontLayer(layer))
                return true;
        }
        const Grid& grid = spin.landed;
        for (int reel = 0; reel + bigSymbolWidth <= grid.reelCount(); ++reel) {
            const int rows = std::min(grid.rowCount(reel), grid.rowCount(reel + 1));
            for (int row = 0; row + std::ranges::min(sizes) <= rows; ++row) {
                if (isCoverable(grid, reel, row, std::ranges::min(sizes)))
                    return true;
            }
        }
        return false;
    }

    bool isCoverable(
        const Spin& spin, int layer, int reel, int row, int size, const List<std::pair<int, Cell>>& covered) const
    {
        for (int column = reel; column < reel + bigSymbolWidth; ++column) {
            for (int r = row; r < row + size; ++r) {
                const Cell cell{column, r};
                if (covered.contains(std::pair{layer, cell}) || spin.visibleCellOf(layer, cell).first != layer)
                    return false;
            }
        }
        return isCoverable(spin.gridOfGame(layer), reel, row, size);
    }

    bool isCoverable(const Grid& grid, int reel, int row, int size, int width = bigSymbolWidth) const
    {
        for (int column = reel; column < reel + width; ++column) {
            for (int r = row; r < row + size; ++r) {
                if (!machine.symbols.paying.contains(grid.at({column, r}).name))
                    return false;
            }
        }
        return true;
    }

    const bool folds;
    List<std::string> bigSymbols;
    List<int> sizes;
};

} // namespace

REGISTER_GENERATOR(WildFolds, "wild_folds");

} // namespace standin
