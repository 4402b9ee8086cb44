#pragma once

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/outcomes/GenericBonusGameOutcome.h"

namespace casino {

/// One round of a modular game: its picks in the player's order, and what the items not picked hide.
class ModularChallengeGameOutcomeRound : public GenericBonusGameOutcome<ModularChallengeGameOutcomeEntry> {
public:
    using Entries = List<Shared<ModularChallengeGameOutcomeEntry>>;

    ModularChallengeGameOutcomeRound(Entries entries, Entries reveals);

    /// Of the picks and the reveals; never below 0.
    int64_t getHighestPossibleCreditValue() const;
    /// Among the round's distinct credit values, lowest first; -1 when no pick has it.
    int getRankIndexForCreditValue(int64_t creditValue) const;
};

} // namespace casino
