#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr double usualEvery = 12;

/// Turns every cell of one symbol into the wild, for the spin or, with `lasting`, for the rest of the run of free
/// spins, where each new choice joins those before it. The symbol comes as the "replace_symbol" of the spin's first
/// mutation, so list this recipe before any other that mutates.
class WildSymbol : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        const bool isLasting = recipe["lasting"].asBool(false);
        DataNode none = DataNode::array();
        DataNode& chosen = isLasting ? spin.memory[name] : none;
        if (!chosen.isArray())
            chosen = DataNode::array();

        const List<std::string> left = candidates(chosen);
        if (!left.empty() && comesUp(spin, usualEvery)) {
            const std::string symbol = left[spin.round.dice.below(left.count())];
            chosen.push(symbol);
            spin.addMutation(DataNode::object({{"type", "symbol_wild_overlay"}, {"replace_symbol", symbol}}));
        }

        const Symbol* wild = machine.symbols.named(recipe["wild"].asString("WD"));
        for (List<const Symbol*>& reel : spin.grid.reels) {
            for (const Symbol*& cell : reel) {
                if (std::ranges::find(chosen.items(), DataNode(cell->baseName)) != chosen.items().end())
                    cell = wild;
            }
        }
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        // The wild that the symbols turn into says so too, since a pay table shows no text for a paying symbol.
        if (symbol == recipe["wild"].asString("WD")) {
            return recipe["lasting"].asBool(false) ? "In free spins, a symbol turned wild stays wild to their end."
                                                   : "Any spin can turn all of one other symbol into it.";
        }
        if (!candidates(DataNode::array()).contains(symbol))
            return {};
        return recipe["lasting"].asBool(false) ? "It can turn wild for the rest of the free spins."
                                               : "It can turn wild wherever it lands, for a spin.";
    }

private:
    /// The recipe's "symbols", or else the paying ones, less those already chosen.
    List<std::string> candidates(const DataNode& chosen) const
    {
        List<std::string> names;
        for (const DataNode& symbol : recipe["symbols"].items())
            names.push_back(symbol.asString());
        if (names.empty())
            names = machine.symbols.paying;
        std::erase_if(names, [&](const std::string& symbol) {
            return std::ranges::find(chosen.items(), DataNode(symbol)) != chosen.items().end();
        });
        return names;
    }
};

} // namespace

REGISTER_GENERATOR(WildSymbol, "wild_symbol");

} // namespace standin
