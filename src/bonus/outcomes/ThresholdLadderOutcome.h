#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "bonus/outcomes/ThresholdLadderRound.h"
#include "core/Prelude.h"

namespace casino {

class JSON;
class SlotOutcome;

/// The rounds of a ladder bonus, and the rung on which it ends.
class ThresholdLadderOutcome : public GenericBonusGameOutcome<ThresholdLadderRound> {
public:
    explicit ThresholdLadderOutcome(const Shared<SlotOutcome>& baseOutcome);

    Shared<JSON> paytable;
    /// From 0.
    int winRound = -1;
    std::string progressivePool;
};

} // namespace casino
