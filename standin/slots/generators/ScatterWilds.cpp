#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr int usualCount = 2;

/// On a machine that plays several games at once, scatters ("symbol", SC) that land on "count" cells or more across
/// all games turn every minor symbol ("symbols", F5 to F9) of every game into the wild ("wild", WD) before the wins are
/// found. The first reevaluation says so, as "replace_scatter_symbols" with the minors under "normal_symbols". Goes
/// after the "multi_game" recipe, whose games it changes and whose reevaluation it adds to.
class ScatterWilds : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    /// A forced feature lands its scatters in the first game.
    void adjustStops(Spin& spin) const override
    {
        landWhenForced(spin, recipe["symbol"].asString("SC"), firstReels(spin, count()));
    }

    void mutate(Spin& spin) const override
    {
        if (!turnsWild(spin))
            return;
        const Symbol* wild = machine.symbols.named(recipe["wild"].asString("WD"));
        for (int game = 0; game <= spin.games.count(); ++game) {
            Grid& grid = spin.gridOfGame(game);
            for (const std::string& minor : minors()) {
                for (const Cell cell : grid.cellsShowing(minor))
                    grid.set(cell, wild);
            }
        }
        spin.round.markPlayed(*this);
    }

    void afterWins(Spin& spin) const override
    {
        // The minors have gone, and the scatters that turned them are still in view.
        if (!turnsWild(spin))
            return;
        DataNode normal = DataNode::object();
        for (const std::string& minor : minors())
            normal[minor] = recipe["wild"].asString("WD");
        DataNode& reevaluations = spin.extras["reevaluations"];
        if (reevaluations.items().empty())
            reevaluations.push(DataNode::object());
        reevaluations[0]["replace_scatter_symbols"] = DataNode::object({{"normal_symbols", normal}});
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        return symbol == recipe["symbol"].asString("SC") ? formatRole() : "";
    }

private:
    bool turnsWild(Spin& spin) const
    {
        const std::string symbol = recipe["symbol"].asString("SC");
        int scatters = 0;
        for (int game = 0; game <= spin.games.count(); ++game)
            scatters += spin.gridOfGame(game).cellsShowing(symbol).count();
        return scatters >= count();
    }

    int count() const { return recipe["count"].asInt(usualCount); }

    std::string formatRole() const
    {
        return std::to_string(count()) + " or more across the games turn every " + symbolsNamed(minors(), "and")
            + " of every game wild.";
    }

    List<std::string> minors() const
    {
        if (!recipe.has("symbols"))
            return {"F5", "F6", "F7", "F8", "F9"};
        List<std::string> names;
        for (const DataNode& name : recipe["symbols"].items())
            names.push_back(name.asString());
        return names;
    }
};

} // namespace

REGISTER_GENERATOR(ScatterWilds, "scatter_wilds");

} // namespace standin
