#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 8;

/// On a machine that plays several games at once, a wild that lands in one game expands over its reel and is carried
/// to the reel with the same number in every other game that has one, whose cells all turn wild before the wins are
/// found. Goes after the "multi_game" recipe; when forced, the first game's stops must show a wild on a reel that
/// another game shares.
class WildStacks : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }
    /// It comes up by its roll alone, and changes nothing on the spins that it does not come up in.
    double chanceByTheReels(const ReelSet&) const override { return 0; }

    bool acceptsStops(const Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return true;
        for (const Cell cell : spin.landed.cellsShowing("WD")) {
            if (!targetsOf(spin, 0, cell.reel).empty())
                return true;
        }
        return false;
    }

    void mutate(Spin& spin) const override
    {
        if (spin.games.empty() || !comesUp(spin, usualEvery))
            return;
        // The first game, then the others, gives the one source of the spin.
        for (int game = 0; game <= spin.games.count(); ++game) {
            for (const Cell cell : spin.gridOfGame(game).cellsShowing("WD")) {
                const List<int> targets = targetsOf(spin, game, cell.reel);
                if (targets.empty())
                    continue;
                const int number = spin.startingReelOf(game) + cell.reel;
                for (const int target : targets) {
                    Grid& grid = spin.gridOfGame(target);
                    const int reel = number - spin.startingReelOf(target);
                    for (int row = 0; row < grid.rowCount(reel); ++row)
                        grid.set({reel, row}, machine.symbols.named("WD"));
                }
                spin.addMutation(DataNode::object({{"type", "multi_reel_expanding_wild_transfer"},
                    {"sparkle_trails",
                        DataNode::array(
                            {DataNode::object({{"reel", number}, {"from_game", game}, {"to_games", targets}})})}}));
                return;
            }
        }
    }

    std::string note() const override
    {
        return "A wild that lands in one game grows over its whole reel, and the same reel of every other game turns "
               "wild too.";
    }

private:
    /// The other games that have a reel of the same number as that reel of the game. The record tells, since the
    /// other games are drawn only after the stops.
    static List<int> targetsOf(const Spin& spin, int game, int reel)
    {
        const int number = spin.startingReelOf(game) + reel;
        const DataNode& layers = spin.mode.grid["layers"];
        List<int> targets;
        for (int other = 0; other <= layers.items().count(); ++other) {
            const int local = number - spin.startingReelOf(other);
            const int reelCount = other == 0 ? spin.landed.reelCount() : layers[other - 1]["reels"].asInt(1);
            if (other != game && local >= 0 && local < reelCount)
                targets.push_back(other);
        }
        return targets;
    }
};

} // namespace

REGISTER_GENERATOR(WildStacks, "wild_stacks");

} // namespace standin
