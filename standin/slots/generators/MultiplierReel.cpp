#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// A multiplier reel: the symbol that lands on one reel ("reel", the last by default) in one row ("row", counted from
/// the top, the second by default) multiplies every line win of the spin, "W3" by 3, and any other symbol by 1. The
/// outcome says so as its "bonus_multiplier", one less than the multiplier, by which the client multiplies each line's
/// pay; the spin books the same. Give the reel a strip of multipliers and blanks ("BL") with the record's `counts`.
class MultiplierReel : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void afterWins(Spin& spin) const override
    {
        const int64_t factor = multiplierOf(spin.grid, spin.mode.lineSet.shape.reelCount());
        spin.extras["bonus_multiplier"] = factor - 1;
        List<Win> lines = spin.wins;
        std::erase_if(lines, [](const Win& win) { return win.kind != Win::Kind::Line; });
        spin.payBeside(lines, factor - 1);
        // The reel plays on every spin, whatever it lands.
        spin.round.markPlayed(*this);
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        return multiplierInName(symbol) > 1 ? "On the multiplier reel, multiplies every line win by its number." : "";
    }

protected:
    int spinsForPrice() const override { return pricingSpins * moreSpins; }

private:
    /// A multiplier of up to ten on every line win makes what the reel adds as uncertain as the rare big wins that it
    /// multiplies: over the usual spins its price came a twentieth under what play bears out, and the machine paid two
    /// points over its mark.
    static constexpr int moreSpins = 10;

    int64_t multiplierOf(const Grid& grid, int reelCount) const
    {
        const int reel = std::clamp(recipe["reel"].asInt(reelCount) - 1, 0, reelCount - 1);
        const int rows = grid.rowCount(reel);
        const int fromTop = std::clamp(recipe["row"].asInt(1), 0, rows - 1);
        return multiplierInName(grid.at({reel, rows - 1 - fromTop}).name);
    }
};

} // namespace

REGISTER_GENERATOR(MultiplierReel, "multiplier_reel");

} // namespace standin
