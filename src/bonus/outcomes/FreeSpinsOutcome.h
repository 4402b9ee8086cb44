#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

/// The spins of a free-spin bonus.
class FreeSpinsOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit FreeSpinsOutcome(const Shared<SlotOutcome>& baseOutcome) {}
};

} // namespace casino
