#pragma once

#include "core/Prelude.h"

namespace casino {

class ModularChallengeGameOutcome;
class ModularChallengeGameVariant;

/// One round of a modular game: the variants that could play it, of which the one given an outcome does.
struct ModularChallengeGameRound {
    static void describe(Description<ModularChallengeGameRound>& type);

    /// None when no variant has an outcome.
    Ref<ModularChallengeGameVariant> getCurrentVariant() const;
    Shared<ModularChallengeGameOutcome> currentVariantOutcome() const;

    /// Its variants play the bonus that the game's first outcome leads to.
    bool initVariantsWithTheSameOutcome = false;
    List<Ref<ModularChallengeGameVariant>> roundVariants;
    int variantIndex = -1;
};

} // namespace casino
