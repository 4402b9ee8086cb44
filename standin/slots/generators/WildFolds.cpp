#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 6;

/// On a machine that plays several games at once, folds the wilds that land in one game onto the mirrored cell of the
/// next game, in the same row: the last reel of one game faces the first of the other. The target turns wild before
/// the wins are found. Goes after the "multi_game" recipe, whose games it folds; when forced, the first game's stops
/// must show a wild.
class WildFolds : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    bool acceptsStops(const Spin& spin) const override
    {
        return !spin.round.isForced(*this) || !spin.landed.cellsShowing("WD").empty();
    }

    void mutate(Spin& spin) const override
    {
        if (spin.games.empty() || !comesUp(spin, usualEvery))
            return;
        DataNode folds = DataNode::array();
        List<std::pair<int, Cell>> changed;
        const int gameCount = spin.games.count() + 1;
        for (int from = 0; from < gameCount; ++from) {
            const int to = (from + 1) % gameCount;
            Grid& target = spin.gridOfGame(to);
            for (const Cell cell : spin.gridOfGame(from).cellsShowing("WD")) {
                const Cell mirrored{target.reelCount() - 1 - cell.reel, cell.row};
                if (mirrored.reel < 0 || mirrored.row >= target.rowCount(mirrored.reel))
                    continue;
                folds.push(DataNode::object({{"from_layer", from}, {"to_layer", to},
                    {"from_position", List<int>{spin.startingReelOf(from) + cell.reel, cell.row}},
                    {"to_position", List<int>{spin.startingReelOf(to) + mirrored.reel, mirrored.row}}}));
                changed.push_back({to, mirrored});
            }
        }
        // Every fold is read from what landed, so one fold's wild never folds on.
        for (const auto& [game, cell] : changed)
            spin.gridOfGame(game).set(cell, machine.symbols.named("WD"));
        if (!folds.items().empty()) {
            spin.addMutation(DataNode::object({{"type", "multi_reel_paper_fold_wild_transfer"}, {"paperfolds", folds},
                {"pop_in_place_symbols", DataNode::array()}}));
        }
    }
};

} // namespace

REGISTER_GENERATOR(WildFolds, "wild_folds");

} // namespace standin
