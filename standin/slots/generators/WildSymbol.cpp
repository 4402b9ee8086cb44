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
        // Played on every spin of its mode, and on both sides of every spin of its price, where it seldom comes up:
        // what it asks of each spin is kept to a look at the names already chosen.
        const bool isLasting = recipe["lasting"].asBool(false);
        DataNode* kept = isLasting ? &spin.memory[name] : nullptr;
        if (kept && !kept->isArray())
            *kept = DataNode::array();
        List<std::string> chosen;
        if (kept) {
            for (const DataNode& symbol : kept->items())
                chosen.push_back(symbol.asString());
        }

        if (hasCandidatesBeside(chosen) && comesUp(spin, usualEvery)) {
            const List<std::string> left = candidates(chosen);
            const std::string symbol = left[spin.round.dice.below(left.count())];
            chosen.push_back(symbol);
            if (kept)
                kept->push(symbol);
            spin.addMutation(DataNode::object({{"type", "symbol_wild_overlay"}, {"replace_symbol", symbol}}));
        }
        if (chosen.empty())
            return;

        const Symbol* wild = machine.symbols.named(recipe["wild"].asString("WD"));
        for (List<const Symbol*>& reel : spin.grid.reels) {
            for (const Symbol*& cell : reel) {
                if (chosen.contains(cell->baseName))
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
        if (!choices().contains(symbol))
            return {};
        return recipe["lasting"].asBool(false) ? "It can turn wild for the rest of the free spins."
                                               : "It can turn wild wherever it lands, for a spin.";
    }

private:
    /// The recipe's "symbols", or else the paying ones.
    List<std::string> choices() const
    {
        List<std::string> names;
        for (const DataNode& symbol : recipe["symbols"].items())
            names.push_back(symbol.asString());
        return names.empty() ? machine.symbols.paying : names;
    }

    /// Those of its choices not yet chosen.
    List<std::string> candidates(const List<std::string>& chosen) const
    {
        List<std::string> names = choices();
        std::erase_if(names, [&](const std::string& symbol) { return chosen.contains(symbol); });
        return names;
    }

    bool hasCandidatesBeside(const List<std::string>& chosen) const
    {
        const DataNode& named = recipe["symbols"];
        if (named.items().empty())
            return std::ranges::any_of(
                machine.symbols.paying, [&](const auto& symbol) { return !chosen.contains(symbol); });
        return std::ranges::any_of(
            named.items(), [&](const DataNode& symbol) { return !chosen.contains(symbol.asString()); });
    }
};

} // namespace

REGISTER_GENERATOR(WildSymbol, "wild_symbol");

} // namespace standin
