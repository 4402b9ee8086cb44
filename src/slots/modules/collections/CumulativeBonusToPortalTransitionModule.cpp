/*
 * Extends the stop and bonus-end routines of the meter, each time letting the inherited routine
 * finish first. On a bonus outcome it then switches the slots off and activates and plays the
 * portal object, which stays active until the bonus-end routine hides it.
 */
#include "slots/modules/collections/CumulativeBonusToPortalTransitionModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(CumulativeBonusToPortalTransitionModule, CumulativeBonusModule);

void CumulativeBonusToPortalTransitionModule::describe(Description<CumulativeBonusToPortalTransitionModule>& type)
{
    using Module = CumulativeBonusToPortalTransitionModule;
    type.field("portalTransitionAnimator", &Module::portalTransitionAnimator)
        .field("portalTransitionStartAnimName", &Module::portalTransitionStartAnimName)
        .field("playCumulativeSymbolOffBeforeTransition", &Module::playCumulativeSymbolOffBeforeTransition)
        .field("portalTransitionAudio", &Module::portalTransitionAudio);
}

// Every slot plays its off animation, held or not. The set of held names is left alone.
void CumulativeBonusToPortalTransitionModule::switchSlotsOff()
{
    for (const Ref<Animator>& slot : cumulativeSymbolAnimators) {
        if (slot)
            slot->play(CUMULATIVE_SYMBOL_OFF_ANIM_NAME);
    }
}

Routine CumulativeBonusToPortalTransitionModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(CumulativeBonusModule::executeOnReelsStoppedCallback());
    // An early return in the inherited routine ends only that routine, so the bonus check has to
    // be repeated here.
    if (!reelGame->outcome || !reelGame->outcome->isBonus())
        co_return;
    // The flag only picks the moment, before or after the portal; the slots go off once either
    // way, even without a portal animator.
    if (playCumulativeSymbolOffBeforeTransition)
        switchSlotsOff();
    if (portalTransitionAnimator) {
        // Activated before the sounds, which play to their end before the animation starts.
        portalTransitionAnimator->sceneObject()->setActive(true);
        co_yield StartCoroutine(AudioListController::playListOfAudioInformation(portalTransitionAudio));
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(portalTransitionAnimator, portalTransitionStartAnimName));
    } else {
        logWarning("portalTransitionAnimator is null!");
    }
    if (!playCumulativeSymbolOffBeforeTransition)
        switchSlotsOff();
}

Routine CumulativeBonusToPortalTransitionModule::executeOnBonusGameEnded()
{
    co_yield StartCoroutine(CumulativeBonusModule::executeOnBonusGameEnded());
    if (portalTransitionAnimator)
        portalTransitionAnimator->sceneObject()->setActive(false);
}

} // namespace casino
