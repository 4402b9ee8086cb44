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
    explicit WildSymbol(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , isLasting(recipe["lasting"].asBool(false))
        , choices(choicesOf(recipe, machine.symbols.paying))
        , wild(machine.symbols.named(recipe["wild"].asString("WD")))
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        // Played on every spin of its mode, and on both sides of every spin of its price, where it seldom comes up:
        // what it asks of each spin is kept to a look at the names already chosen.
        DataNode* kept = isLasting ? &spin.memory[name] : nullptr;
        if (kept && !kept->isArray())
            *kept = DataNode::array();
        List<std::string> chosen;
        if (kept) {
            for (const DataNode& symbol : kept->items())
                chosen.push_back(symbol.asString());
        }

        const auto isLeft = [&](const std::string& symbol) { return !chosen.contains(symbol); };
        if (std::ranges::any_of(choices, isLeft) && comesUp(spin, usualEvery)) {
            List<std::string> left = choices;
            std::erase_if(left, [&](const std::string& symbol) { return !isLeft(symbol); });
            const std::string symbol = left[spin.round.dice.below(left.count())];
            chosen.push_back(symbol);
            if (kept)
                kept->push(symbol);
            spin.addMutation(DataNode::object({{"type", "symbol_wild_overlay"}, {"replace_symbol", symbol}}));
        }
        if (chosen.empty())
            return;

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
            return isLasting ? "In free spins, a symbol turned wild stays wild to their end."
                             : "Any spin can turn all of one other symbol into it.";
        }
        if (!choices.contains(symbol))
            return {};
        return isLasting ? "It can turn wild for the rest of the free spins."
                         : "It can turn wild wherever it lands, for a spin.";
    }

private:
    /// The recipe's "symbols", or else the paying ones.
    static List<std::string> choicesOf(const DataNode& recipe, const List<std::string>& paying)
    {
        List<std::string> names;
        for (const DataNode& symbol : recipe["symbols"].items())
            names.push_back(symbol.asString());
        return names.empty() ? paying : names;
    }

    const bool isLasting;
    const List<std::string> choices;
    const Symbol* const wild;
};

} // namespace

REGISTER_GENERATOR(WildSymbol, "wild_symbol");

} // namespace standin
