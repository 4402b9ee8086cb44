#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

class JSON;
class OutcomeDisplayController;
class SlotOutcome;

/// What every reshuffle shares, whichever object hosts it: the reevaluation that carries the new arrangement, and the
/// end of the rollup of the arrangement's wins.
struct ReshuffleHandOver {
    /// The first reevaluation of the outcome whose arrangement has a reel in it, or none.
    static Shared<JSON> findReshuffle(const Shared<SlotOutcome>& outcome);
    /// Its reels in the server's order, each listed from the bottom.
    static SymbolMatrix arrangementOf(const Shared<JSON>& reevaluation);

    /// Waits for the rollup of the reshuffled wins. When it runs inside the spin's own rollup, that one waits for
    /// whoever started the reshuffle, so both are finalised from here once the counting is done. When it ran alone,
    /// it has finalised itself and `ranAlone` is called instead.
    static Routine finishReshuffledRollup(Ref<OutcomeDisplayController> display, Delegate<void()> ranAlone);
};

} // namespace casino
