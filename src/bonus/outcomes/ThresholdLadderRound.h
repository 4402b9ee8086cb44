#pragma once

#include "core/Prelude.h"

namespace casino {

/// The cards that are picked and revealed on one rung of a ladder bonus.
class ThresholdLadderRound : public Counted {
public:
    ThresholdLadderRound(List<int> pickedCards, List<int> revealedCards);

    /// Both give -1 when none is left.
    int getNextPick() { return picks.empty() ? -1 : picks.takeAt(0); }
    int getNextReveal() { return reveals.empty() ? -1 : reveals.takeAt(0); }
    int pickCount() const { return picks.count(); }
    int revealCount() const { return reveals.count(); }

private:
    List<int> picks;
    List<int> reveals;
};

} // namespace casino
