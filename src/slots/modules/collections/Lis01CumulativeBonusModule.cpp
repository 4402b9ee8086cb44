/*
 * Wraps the inherited arrival and celebration routines in configured animations, each waited for
 * in turn, while the flight and the counting stay with the base classes.
 */
#include "slots/modules/collections/Lis01CumulativeBonusModule.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(Lis01CumulativeBonusModule, CumulativeBonusToPortalTransitionModule);

void Lis01CumulativeBonusModule::describe(Description<Lis01CumulativeBonusModule>& type)
{
    using Module = Lis01CumulativeBonusModule;
    type.field("disableFlyingSymbolOnLanding", &Module::disableFlyingSymbolOnLanding)
        .field("winAnimation", &Module::winAnimation)
        .field("celebrateAnimation", &Module::celebrateAnimation)
        .field("idleAnimation", &Module::idleAnimation);
}

Routine Lis01CumulativeBonusModule::playCumulativeSymbolAcquiredAnim(Ref<Animator> slot, Shared<SlotSymbol> symbol)
{
    // Hides the flown symbol before the win animation, so it does not stay in view while that
    // plays.
    if (disableFlyingSymbolOnLanding && symbol->animator())
        symbol->animator()->sceneObject()->setActive(false);
    co_yield StartCoroutine(AnimationListController::playAnimationInformation(winAnimation));
    // The collect count and its sound belong to the inherited routine, so they come only after the
    // win animation has ended.
    co_yield StartCoroutine(CumulativeBonusToPortalTransitionModule::playCumulativeSymbolAcquiredAnim(slot, symbol));
    // On a bonus the idle animation is left out, as the stop routine does not wait for this one
    // and may already be celebrating.
    if (!reelGame->outcome || !reelGame->outcome->isBonus())
        co_yield StartCoroutine(AnimationListController::playAnimationInformation(idleAnimation));
}

Routine Lis01CumulativeBonusModule::playBonusAcquiredAnimations()
{
    co_yield StartCoroutine(AnimationListController::playAnimationInformation(celebrateAnimation));
    co_yield StartCoroutine(CumulativeBonusToPortalTransitionModule::playBonusAcquiredAnimations());
}

} // namespace casino
