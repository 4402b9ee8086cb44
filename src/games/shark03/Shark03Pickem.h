#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/configurable/GenericPickemGame.h"

namespace casino {

/// The shark's configured picks, whose fighter turns to face the spot it swims to, mirrored when that lies to its left.
class Shark03Pickem : public GenericPickemOutcomePickemGame {
public:
    static void describe(Description<Shark03Pickem>& type) {}

    /// Public for its tests: the turn that the fight's swim starts with.
    void doSpecialOnFighterBeforeTween(Ref<SceneObject> fighterParent, Ref<SceneObject> location) override;
};

} // namespace casino
