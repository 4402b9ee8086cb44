#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 12;

/// After the reels stop, deals the symbols that they show into new places and pays the new arrangement too. The
/// client moves the symbols itself, so it is sent the arrangement as a reevaluation of type "symbol_shuffle".
///
/// Strips may carry symbols bound to turn wild, whose names end in "-TW": they pay as themselves where they land, and
/// as the wild wherever the deal puts them. The arrangement keeps their names, so that the client knows which to turn.
class Reshuffle : public SpinFeature {
public:
    explicit Reshuffle(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void afterWins(Spin& spin) const override
    {
        // Symbols that have just won a bonus stay where the player saw them land.
        if (!spin.triggered.empty() || !comesUp(spin, usualEvery))
            return;
        spin.round.markPlayed(*this);

        const Grid grid = deal(spin);
        const List<Win> wins = spin.mode.winsOf(paid(grid), spin.winMultiplier);
        DataNode reevaluation = DataNode::object({
            {"type", "symbol_shuffle"},
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reevaluated_matrix", grid.describe()},
            {"outcomes", DataNode::array()},
        });
        for (const Win& win : wins)
            reevaluation["outcomes"].push(win.toOutcome());
        spin.payBeside(wins);
        spin.extras["reevaluations"].push(std::move(reevaluation));
        // The client deals after the spin's own rollup only for an outcome that carries bonus pools.
        spin.extras["bonus_pools"] = DataNode::object();
    }

    /// The arrangement as it pays: each symbol bound to turn wild is the wild.
    Grid paid(const Grid& dealt) const
    {
        Grid grid = dealt;
        for (List<const Symbol*>& reel : grid.reels) {
            for (const Symbol*& symbol : reel) {
                if (symbol->name.ends_with(wildMarker))
                    symbol = wild;
            }
        }
        return grid;
    }

    std::string note() const override
    {
        const std::string said = "Some spins deal the symbols that stopped into new places, and pay them again.";
        List<std::string> dealtWild;
        for (const auto& [symbol, glyph] : machine.record["theme"]["symbols"].members()) {
            if (symbol.ends_with(wildMarker))
                dealtWild.push_back(symbol);
        }
        if (dealtWild.empty())
            return said;
        // Told once for all of them, as a person would, rather than a sentence a symbol.
        const std::string named = symbolsNamed(dealtWild, "and");
        return said + " " + named
            + (named == symbolNamed(dealtWild.front())
                    ? " pays as itself where it lands and as the wild wherever it is dealt."
                    : " pay as themselves where they land and as the wild wherever they are dealt.");
    }

private:
    static constexpr std::string_view wildMarker = "-TW";

    /// A reshuffle that changes nothing would look broken, and one that wins is what the player hopes for, so a few
    /// deals are tried for a win before the last is taken.
    static constexpr int mostDeals = 8;

    Grid deal(Spin& spin) const
    {
        List<const Symbol*> symbols;
        for (const List<const Symbol*>& reel : spin.grid.reels)
            symbols.append(reel);

        Grid grid = spin.grid;
        for (int attempt = 0; attempt < mostDeals; ++attempt) {
            spin.round.dice.shuffle(symbols);
            int next = 0;
            for (List<const Symbol*>& reel : grid.reels) {
                for (const Symbol*& symbol : reel)
                    symbol = symbols[next++];
            }
            if (grid != spin.grid && !spin.mode.winsOf(paid(grid), spin.winMultiplier).empty())
                break;
        }
        return grid;
    }

    const Symbol* wild;
};

} // namespace

REGISTER_GENERATOR(Reshuffle, "reshuffle");

} // namespace standin
