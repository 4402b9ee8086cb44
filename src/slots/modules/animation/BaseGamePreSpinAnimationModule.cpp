/*
 * Runs the opening as one routine whose yields set its pace: objects on, a pause, the optional
 * reel animation, objects switched, another pause, ambient effects, then a delayed clean-up. The
 * pre-spin hook is independent of that routine and is asked for only while popupMessage is set.
 */
#include "slots/modules/animation/BaseGamePreSpinAnimationModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BaseGamePreSpinAnimationModule, SlotModule);

void BaseGamePreSpinAnimationModule::describe(Description<BaseGamePreSpinAnimationModule>& type)
{
    using Module = BaseGamePreSpinAnimationModule;
    type.field("reelAnimator", &Module::reelAnimator)
        .field("reelsAnimName", &Module::reelsAnimName)
        .field("reels", &Module::reels)
        .field("ambientGameEffects", &Module::ambientGameEffects)
        .field("objectsToActivateBeforeAnimation", &Module::objectsToActivateBeforeAnimation)
        .field("objectsToActivateAfterAnimation", &Module::objectsToActivateAfterAnimation)
        .field("objectsToDeactivateAfterAnimation", &Module::objectsToDeactivateAfterAnimation)
        .field("objectsToDestroyAfterAnimation", &Module::objectsToDestroyAfterAnimation)
        .field("popupMessage", &Module::popupMessage)
        .field("popupMessageHideAnimation", &Module::popupMessageHideAnimation)
        .field("secondsToWaitBeforeReelAnimation", &Module::secondsToWaitBeforeReelAnimation)
        .field("secondsToWaitAfterReelAnimation", &Module::secondsToWaitAfterReelAnimation)
        .field("secondsToWaitBeforeDestroyingObjects", &Module::secondsToWaitBeforeDestroyingObjects);
}

Routine BaseGamePreSpinAnimationModule::executeAfterLoadingScreenHidden()
{
    for (int i = 0; i < objectsToActivateBeforeAnimation.count(); ++i)
        objectsToActivateBeforeAnimation[i]->setActive(true);
    co_yield RuxoWaitForSeconds(secondsToWaitBeforeReelAnimation);

    // Both the animator and a state name are needed. If either is missing, the animation and the
    // wait after it are skipped, and the routine goes straight on to switching objects.
    if (reelAnimator && !reelsAnimName.empty()) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(reelAnimator, reelsAnimName));
        co_yield RuxoWaitForSeconds(secondsToWaitAfterReelAnimation);
    }

    for (int i = 0; i < objectsToActivateAfterAnimation.count(); ++i)
        objectsToActivateAfterAnimation[i]->setActive(true);
    if (reels)
        reels->setActive(true);
    // Deactivation comes after activation, so an object placed in both lists ends up inactive.
    for (int i = 0; i < objectsToDeactivateAfterAnimation.count(); ++i)
        objectsToDeactivateAfterAnimation[i]->setActive(false);
    // Uses the same setting a second time, and runs even when no reel animation played. With the
    // default of 1 and an animation, the ambient effects come 2 seconds after it ends.
    co_yield RuxoWaitForSeconds(secondsToWaitAfterReelAnimation);

    if (ambientGameEffects)
        ambientGameEffects->setActive(true);
    // With nothing to destroy the routine ends here, so the last delay is not spent.
    if (objectsToDestroyAfterAnimation.empty())
        co_return;
    co_yield RuxoWaitForSeconds(secondsToWaitBeforeDestroyingObjects);
    for (int i = 0; i < objectsToDestroyAfterAnimation.count(); ++i)
        destroy(objectsToDestroyAfterAnimation[i]);
}

bool BaseGamePreSpinAnimationModule::needsToExecuteOnPreSpin()
{
    return static_cast<bool>(popupMessage);
}

// Relies on needsToExecuteOnPreSpin for a set popupMessage. The popup is destroyed only after its
// hide animation has been waited for; destroying it earlier would cut the animation off.
Routine BaseGamePreSpinAnimationModule::executeOnPreSpin()
{
    co_yield StartCoroutine(
        CommonAnimation::playAnimAndWait(popupMessage->component<Animator>(), popupMessageHideAnimation));
    destroy(popupMessage);
}

} // namespace casino
