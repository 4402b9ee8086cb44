#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr double usualEvery = 12;

/// After the reels stop, deals the symbols that they show into new places and pays the new arrangement too. The
/// client moves the symbols itself, so it is sent the arrangement as a reevaluation of type "symbol_shuffle".
class Reshuffle : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void afterWins(Spin& spin) const override
    {
        // Symbols that have just won a bonus stay where the player saw them land.
        if (!spin.triggered.empty() || !comesUp(spin, usualEvery))
            return;
        spin.round.markPlayed(*this);

        Grid grid = deal(spin);
        const List<Win> wins = spin.mode.winsOf(grid, spin.winMultiplier);
        DataNode reevaluation = DataNode::object({
            {"type", "symbol_shuffle"},
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reevaluated_matrix", grid.describe()},
            {"outcomes", DataNode::array()},
        });
        for (const Win& win : wins) {
            reevaluation["outcomes"].push(win.toOutcome());
            spin.extraCredits += win.total();
        }
        spin.extras["reevaluations"].push(std::move(reevaluation));
        // The client deals after the spin's own rollup only for an outcome that carries bonus pools.
        spin.extras["bonus_pools"] = DataNode::object();
    }

private:
    /// A reshuffle that changes nothing would look broken, and one that wins is what the player hopes for, so a few
    /// deals are tried for a win before the last is taken.
    static constexpr int mostDeals = 8;

    static Grid deal(Spin& spin)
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
            if (grid != spin.grid && !spin.mode.winsOf(grid, spin.winMultiplier).empty())
                break;
        }
        return grid;
    }
};

} // namespace

REGISTER_GENERATOR(Reshuffle, "reshuffle");

} // namespace standin
