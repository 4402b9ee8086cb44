#pragma once

#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "core/Prelude.h"

namespace casino {

/// The picks of one round, and the items that were not picked.
class RoundPicks : public GenericBonusGameOutcome<BasePick> {
public:
    RoundPicks(List<Shared<BasePick>> selected, List<Shared<BasePick>> unselected);

    /// Both look only at what has not been taken yet.
    int64_t getHighestPossibleCreditValue() const;
    int getHighestPossibleMultiplierValue() const;

private:
    List<Shared<BasePick>> remainingItems() const;
};

} // namespace casino
