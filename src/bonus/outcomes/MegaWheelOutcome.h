#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The stops of a wheel whose slices grow.
class MegaWheelOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit MegaWheelOutcome(const Shared<SlotOutcome>& baseOutcome) {}
};

} // namespace casino
