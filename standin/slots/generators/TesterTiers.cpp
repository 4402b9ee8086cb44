#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// A tier that only a tester asks for. It never comes up by itself and adds nothing: forced, the spin is dealt as the
/// force says (see `Machine::force`), and this marks the tier played.
class TesterTier : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    /// A player never meets it, so it pays nothing.
    void expect(Expectation&, double) const override {}

    void mutate(Spin& spin) const override
    {
        if (spin.round.isForced(*this))
            spin.round.markPlayed(*this);
    }
};

/// For a machine whose keys show a look of the reels rather than a bonus: the spin stops where the tester asked and
/// pays what it shows.
using TesterStops = TesterTier;
/// For a machine whose big win is a sight of its own: the spin is dealt again until it pays at least a big win.
using BigWinAim = TesterTier;
/// For a machine's shared jackpot, named by the recipe's "jackpot": the jackpots are won after the spin, by chance, and
/// there a forced one is won whatever the bet, and no other with it.
using ForcedJackpot = TesterTier;

} // namespace

REGISTER_GENERATOR(TesterStops, "tester_stops");
REGISTER_GENERATOR(BigWinAim, "big_win");
REGISTER_GENERATOR(ForcedJackpot, "jackpot");

} // namespace standin
