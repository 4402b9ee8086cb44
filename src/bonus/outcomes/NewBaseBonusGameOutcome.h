#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The rounds of picks of a bonus.
class NewBaseBonusGameOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit NewBaseBonusGameOutcome(const Shared<SlotOutcome>& baseOutcome, bool isUsingBaseGameMultiplier = false) {}
};

} // namespace casino
