/*
 * Resolves variantIndex to one of the round's variants, and through it to the outcome being
 * played.
 */
#include "bonus/modular/ModularChallengeGameRound.h"

#include "bonus/modular/ModularChallengeGameVariant.h"
#include "platform/templates/Description.h"

namespace casino {

void ModularChallengeGameRound::describe(Description<ModularChallengeGameRound>& type)
{
    type.field("initVariantsWithTheSameOutcome", &ModularChallengeGameRound::initVariantsWithTheSameOutcome)
        .field("roundVariants", &ModularChallengeGameRound::roundVariants);
}

Ref<ModularChallengeGameVariant> ModularChallengeGameRound::getCurrentVariant() const
{
    // The initial -1 and an index past the list both give null, so a caller can ask before a
    // variant is chosen.
    return variantIndex >= 0 && variantIndex < roundVariants.count() ? roundVariants[variantIndex] : nullptr;
}

Shared<ModularChallengeGameOutcome> ModularChallengeGameRound::currentVariantOutcome() const
{
    return getCurrentVariant()->outcome;
}

} // namespace casino
