#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"

namespace casino {

class JSON;

/// The spins of a free-spin bonus.
class FreeSpinsOutcome : public BaseBonusGameOutcome {
public:
    // TODO(bonus): read the outcome.
    explicit FreeSpinsOutcome(const Shared<SlotOutcome>& baseOutcome) {}
    Shared<SlotOutcome> getNextEntry() { return nullptr; }
    Shared<JSON> paytable;
    List<Shared<JSON>> reelInfo;
};

} // namespace casino
