/*
 * Chooses the way back to the base game by the kind of bonus the manager names, then lets the base
 * class play it. The choice is passed on through two inherited fields, the start position and the
 * animation name, so both must be written before the base routine starts.
 */
#include "slots/modules/transitions/SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase.h"

#include "bonus/BonusGameManager.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase, BonusGameAnimatedTransition);

void SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase::describe(
    Description<SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase>& type)
{
    using Module = SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase;
    type.field("backToBaseFromFreespins", &Module::backToBaseFromFreespins)
        .field("backToBaseFromPickem", &Module::backToBaseFromPickem)
        .field("backToBaseFromPickemStartingPosition", &Module::backToBaseFromPickemStartingPosition)
        .field("backToBaseFromFreespinsStartingPosition", &Module::backToBaseFromFreespinsStartingPosition);
}

Routine SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase::playTransitionBackToBaseGameAnimation()
{
    // Any other kind of bonus keeps the way back that the last one left.
    const auto manager = BonusGameManager::instance();
    const std::string kind = manager ? manager->currentGameType : "";
    // The position and the name are set as a pair, so one bonus's animation never starts from the
    // other's place: "challenge" takes both pickem values, "gifting" both free spin values.
    if (kind == "gifting") {
        transitionBackStartingPosition = backToBaseFromFreespinsStartingPosition;
        backToBaseGameAnimName = backToBaseFromFreespins;
    } else if (kind == "challenge") {
        transitionBackStartingPosition = backToBaseFromPickemStartingPosition;
        backToBaseGameAnimName = backToBaseFromPickem;
    }
    co_yield StartCoroutine(BonusGameAnimatedTransition::playTransitionBackToBaseGameAnimation());
}

} // namespace casino
