#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// A tier for a tester's big win, for a machine whose big win is a sight of its own: forced, the spin is dealt again
/// until it pays at least a big win (see `Machine::force`). It never comes up by itself and adds nothing.
class BigWinAim : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void mutate(Spin& spin) const override
    {
        if (spin.round.isForced(*this))
            spin.round.markPlayed(*this);
    }
};

} // namespace

REGISTER_GENERATOR(BigWinAim, "big_win");

} // namespace standin
