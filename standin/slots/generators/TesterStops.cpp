#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// A tier for a tester's own stops, for a machine whose keys show a look of the reels rather than a bonus: forced, the
/// spin stops where the tester asked and pays what it shows. It never comes up by itself and adds nothing.
class TesterStops : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void mutate(Spin& spin) const override
    {
        if (spin.round.isForced(*this))
            spin.round.markPlayed(*this);
    }
};

} // namespace

REGISTER_GENERATOR(TesterStops, "tester_stops");

} // namespace standin
