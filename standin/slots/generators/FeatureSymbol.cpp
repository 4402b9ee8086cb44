#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Names a feature symbol on every spin of its mode, as a reevaluation of its own: one of the recipe's "symbols"
/// (a multiplier wild "W2", "W3", "W4" or "W10" by default), drawn with even odds. The feature symbol stands as the
/// fifth symbol of a line that the reels fill four deep, so a multiplier wild multiplies each line win of exactly four
/// symbols by its number. The line's "multiplier" carries it, which the client multiplies the line's pay by.
///
/// The trigger wild "TR" multiplies nothing: it turns every trigger-wild variant on the reels, a symbol whose name ends
/// in "-TW" (give it strip `counts`), into the `wild` (= WD) before the wins are found, as the client shows it.
class FeatureSymbol : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    /// A forced feature lands one symbol on the first four reels and off the fifth, until some line shows four.
    void adjustStops(Spin& spin) const override
    {
        const bool hasFifth = spin.reelSet->shape.reelCount() > boxedLineLength;
        landWhenForced(spin, recipe["line_symbol"].asString("F5"), firstReels(spin, boxedLineLength),
            hasFifth ? List<int>{boxedLineLength} : List<int>());
    }

    bool acceptsStops(const Spin& spin) const override
    {
        return acceptsWhenForced(spin, [](const Win& win) { return win.cells.count() == boxedLineLength; });
    }

    void mutate(Spin& spin) const override
    {
        const std::string symbol = chooseSymbol(spin);
        spin.extras["reevaluations"].push(DataNode::object({{"type", "feature_symbol"}, {"feature_symbol", symbol}}));
        if (symbol != triggerWildFeature)
            return;
        // The client presents the trigger wild whether or not a variant shows.
        spin.round.markPlayed(*this);
        const Symbol* wild = machine.symbols.named(recipe["wild"].asString("WD"));
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                const std::string& name = spin.grid.at({reel, row}).name;
                if (name.ends_with(triggerWildVariant))
                    spin.grid.set({reel, row}, wild);
            }
        }
    }

    void afterWins(Spin& spin) const override
    {
        std::string symbol;
        for (const DataNode& entry : spin.extras["reevaluations"].items()) {
            if (entry["type"].asString() == "feature_symbol")
                symbol = entry["feature_symbol"].asString();
        }
        const int64_t factor = multiplierOf(symbol);
        for (Win& win : spin.wins) {
            if (win.kind == Win::Kind::Line && win.cells.count() == boxedLineLength && factor > 1) {
                win.multiplier *= factor;
                spin.round.markPlayed(*this);
            }
        }
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol.ends_with(triggerWildVariant))
            return "Turns wild on a spin whose sign beside the reels says " + std::string(triggerWildSign) + ".";
        return multiplierOf(symbol) > 1 ? "Multiplies every four-symbol line win by its number." : "";
    }

    /// The sign that the client shows beside the reels, as a player reads it: the multipliers by their numbers and
    /// the trigger wild by what it does.
    std::string note() const override
    {
        List<std::string> multipliers;
        bool hasTriggerWild = false;
        for (const std::string& symbol : featureSymbols()) {
            if (multiplierOf(symbol) > 1)
                multipliers.push_back("\u00d7" + std::to_string(multiplierOf(symbol)));
            hasTriggerWild = hasTriggerWild || symbol == triggerWildFeature;
        }
        List<std::string> variants;
        for (const auto& [name, glyph] : machine.record["theme"]["symbols"].members()) {
            if (name.ends_with(triggerWildVariant))
                variants.push_back(name);
        }
        List<std::string> signs;
        if (!multipliers.empty())
            signs.push_back(
                listed(multipliers, "or") + " multiplies every line win of exactly four symbols by its number");
        if (hasTriggerWild && !variants.empty())
            signs.push_back(std::string(triggerWildSign) + " turns some " + symbolsNamed(variants, "and")
                + " wild before the wins");
        return signs.empty() ? "" : "Every spin shows a sign beside the reels: " + join(signs, ", and ") + ".";
    }

    static int64_t multiplierOf(const std::string& symbol) { return multiplierInName(symbol); }

private:
    static constexpr int boxedLineLength = 4;
    static constexpr const char* triggerWildFeature = "TR";
    static constexpr const char* triggerWildVariant = "-TW";
    /// What the client's sign says for the trigger wild.
    static constexpr const char* triggerWildSign = "WILDS";

    /// The recipe's symbols, or the four multipliers.
    List<std::string> featureSymbols() const
    {
        List<std::string> names;
        for (const DataNode& name : recipe["symbols"].items())
            names.push_back(name.asString());
        return names.empty() ? List<std::string>{"W2", "W3", "W4", "W10"} : names;
    }

    std::string chooseSymbol(Spin& spin) const
    {
        const List<std::string> symbols = featureSymbols();
        return symbols[spin.round.dice.below(symbols.count())];
    }
};

} // namespace

REGISTER_GENERATOR(FeatureSymbol, "feature_symbol");

} // namespace standin
