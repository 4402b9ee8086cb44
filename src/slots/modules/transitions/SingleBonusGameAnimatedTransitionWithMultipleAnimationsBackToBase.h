#pragma once

#include "slots/modules/transitions/BonusGameAnimatedTransition.h"

namespace casino {

/// An animated transition whose way back to the base game depends on the bonus that has ended: one animation and
/// start position after free spins, another after a picking bonus.
class SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase : public BonusGameAnimatedTransition {
public:
    static void describe(Description<SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase>& type);

    Routine playTransitionBackToBaseGameAnimation() override;

    std::string backToBaseFromFreespins;
    std::string backToBaseFromPickem;
    Vec3 backToBaseFromPickemStartingPosition;
    Vec3 backToBaseFromFreespinsStartingPosition;
};

} // namespace casino
