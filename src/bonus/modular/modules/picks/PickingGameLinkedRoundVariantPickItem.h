#pragma once

#include "bonus/modular/PickingGameBasePickItemAccessor.h"

namespace casino {

class ModularChallengeGameVariant;

/// The round variant that a pick leads the rest of the game into.
class PickingGameLinkedRoundVariantPickItem : public PickingGameBasePickItemAccessor {
public:
    static void describe(Description<PickingGameLinkedRoundVariantPickItem>& type);

    const Ref<ModularChallengeGameVariant>& linkedRound() const { return _linkedRound; }

    Ref<ModularChallengeGameVariant> _linkedRound;
};

} // namespace casino
