/*
 * Follows a variant to its current round, that round's first entry and the entry's bonus game. A
 * missing outcome, round or entry is passed along as null and ends as an empty name, so callers
 * can test the name alone.
 */
#include "bonus/modular/modules/wheel/WonSlice.h"

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"

namespace casino {

Shared<ModularChallengeGameOutcomeRound> WonSlice::roundOf(const ModularChallengeGameVariant& variant)
{
    return variant.outcome ? variant.outcome->getRound(variant.roundIndex) : nullptr;
}

Shared<ModularChallengeGameOutcomeEntry> WonSlice::of(const ModularChallengeGameVariant& variant)
{
    const Shared<ModularChallengeGameOutcomeRound> round = roundOf(variant);
    // The count is tested before the list is read; entries after the first play no part.
    return round && round->entryCount() > 0 ? (*round->entries)[0] : nullptr;
}

std::string WonSlice::bonusGameOf(const ModularChallengeGameVariant& variant)
{
    const Shared<ModularChallengeGameOutcomeEntry> slice = of(variant);
    return slice ? slice->bonusGame() : "";
}

} // namespace casino
