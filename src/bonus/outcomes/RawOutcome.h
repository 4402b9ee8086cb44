#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "core/Prelude.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

/// A bonus that reads the spin's outcome itself.
class RawOutcome : public GenericBonusGameOutcome<SlotOutcome> {
public:
    explicit RawOutcome(Shared<SlotOutcome> spin)
        : outcome(std::move(spin))
    {
    }

    Shared<SlotOutcome> outcome;
};

} // namespace casino
