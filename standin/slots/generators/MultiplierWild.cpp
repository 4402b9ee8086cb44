#include "platform/base/Format.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// A wild that multiplies the line wins that it stands in: each of it on a line multiplies that line's win by its
/// number, the one in its name ("W2" doubles) unless the recipe's `multiplier` says otherwise, so two of it on a line
/// multiply the win by the square. The line's "multiplier" carries it, which the client multiplies the line's pay by,
/// as for a wild of any machine. That the symbol stands in for the others is the global symbol table's to say.
class MultiplierWild : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    /// Forced, the first reel that carries the symbol shows it, until it stands in on some line that wins.
    void adjustStops(Spin& spin) const override
    {
        const auto carries = [&](const Strip& strip) {
            return std::ranges::any_of(strip, [&](const Symbol* shown) { return shown->baseName == symbol(); });
        };
        const auto& strips = spin.reelSet->strips;
        const auto first = std::ranges::find_if(strips, carries);
        landWhenForced(
            spin, symbol(), first == strips.end() ? List<int>() : List<int>{static_cast<int>(first - strips.begin())});
    }

    bool acceptsStops(const Spin& spin) const override
    {
        return acceptsWhenForced(spin, [&](const Win& win) {
            return win.kind == Win::Kind::Line && std::ranges::any_of(win.cells, [&](const Cell& cell) {
                return spin.landed.at(cell).baseName == symbol();
            });
        });
    }

    void afterWins(Spin& spin) const override
    {
        for (Win& win : spin.wins) {
            if (win.kind != Win::Kind::Line)
                continue;
            for (const Cell& cell : win.cells) {
                if (spin.grid.at(cell).baseName != symbol())
                    continue;
                win.multiplier *= factor();
                spin.round.markPlayed(*this);
            }
        }
    }

    std::string symbolRole(const std::string& shown) const override
    {
        if (shown != symbol())
            return {};
        return formatText(
            "Stands in for the symbols of a line and multiplies its win by {0}; two on one line multiply it by {1}.",
            factor(), factor() * factor());
    }

private:
    std::string symbol() const { return recipe["symbol"].asString("W2"); }
    int64_t factor() const { return recipe["multiplier"].asLong(multiplierInName(symbol())); }
};

} // namespace

REGISTER_GENERATOR(MultiplierWild, "multiplier_wild");

} // namespace standin
