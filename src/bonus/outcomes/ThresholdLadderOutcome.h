#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The rounds of a ladder bonus.
class ThresholdLadderOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit ThresholdLadderOutcome(const Shared<SlotOutcome>& baseOutcome) {}
};

} // namespace casino
