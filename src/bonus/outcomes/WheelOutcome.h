#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The stops of a wheel bonus.
class WheelOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit WheelOutcome(const Shared<SlotOutcome>& baseOutcome, bool multipleSliceWins = false,
        int maxPossibleRoundStops = 0, bool getChildOutcomes = false)
    {
    }

    int extraInfo = 0;
};

} // namespace casino
