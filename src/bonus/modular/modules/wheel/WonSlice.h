#pragma once

#include "core/Prelude.h"

namespace casino {

class ModularChallengeGameOutcomeEntry;
class ModularChallengeGameOutcomeRound;
class ModularChallengeGameVariant;

/// The slice that a wheel round stops on: the first entry of the variant's round.
struct WonSlice {
    static Shared<ModularChallengeGameOutcomeRound> roundOf(const ModularChallengeGameVariant& variant);
    /// Empty when the round has no entries.
    static Shared<ModularChallengeGameOutcomeEntry> of(const ModularChallengeGameVariant& variant);
    static std::string bonusGameOf(const ModularChallengeGameVariant& variant);
};

} // namespace casino
