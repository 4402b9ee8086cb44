#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The picks of a picking bonus.
class PickemOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit PickemOutcome(const Shared<SlotOutcome>& baseOutcome) {}
};

} // namespace casino
