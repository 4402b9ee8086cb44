/*
 * Runs a side animation next to a bonus transition without holding it up. The inherited bonus test
 * decides whether the pre-bonus hook runs; that hook starts doAuxiliaryTransition() and goes on
 * after one frame. The coroutine keeps the object it shows in internalAuxiliaryObject and sets
 * doCleanup, which is what lets the bonus-ended hook run and take the object away.
 */
#include "slots/modules/transitions/AuxiliaryTransitionModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AuxiliaryTransitionModule, BaseTransitionModule);

void AuxiliaryTransitionModule::describe(Description<AuxiliaryTransitionModule>& type)
{
    using Module = AuxiliaryTransitionModule;
    type.field("auxiliaryObject", &Module::auxiliaryObject)
        .field("doInstantiate", &Module::doInstantiate)
        .field("AUXILIARY_OBJECT_OFFSET", &Module::AUXILIARY_OBJECT_OFFSET)
        .field("AnimDelay", &Module::AnimDelay)
        .field("animName", &Module::animName)
        .field("idleAnimName", &Module::idleAnimName);
}

Routine AuxiliaryTransitionModule::executeOnPreBonusGameCreated()
{
    // Makes the inherited pre-bonus test answer false until the next spin clears it.
    isTransitionStarted = true;
    // Not waited on, so neither AnimDelay nor the animation delays the bonus.
    StartCoroutine(doAuxiliaryTransition());
    co_yield nextFrame;
}

Routine AuxiliaryTransitionModule::doAuxiliaryTransition()
{
    co_yield RuxoWaitForSeconds(AnimDelay);
    internalAuxiliaryObject = doInstantiate ? instantiate(auxiliaryObject, transform()) : auxiliaryObject;
    if (!internalAuxiliaryObject)
        co_return;
    // The offset replaces the local position, so a reused object starts from the same place at
    // each bonus.
    internalAuxiliaryObject->transform()->setLocalPosition(AUXILIARY_OBJECT_OFFSET);
    internalAuxiliaryObject->setActive(true);
    // Set ahead of the animator check, so that an object without an Animator is still taken away
    // afterwards.
    doCleanup = true;
    const Ref<Animator> animator = internalAuxiliaryObject->component<Animator>();
    if (!animator) {
        logError(formatText("The SceneObject [{0}]'s AuxiliaryTransitionAnimation expects an Animator on the "
                            "auxiliaryObject.",
            sceneObject()->name()));
        co_return;
    }
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, animName));
    // A copy that the end of a short bonus has destroyed already needs no idle.
    if (animator)
        animator->play(idleAnimName);
}

Routine AuxiliaryTransitionModule::executeOnBonusGameEnded()
{
    // An object that was not copied is only hidden, because the next bonus shows the same one
    // again.
    if (internalAuxiliaryObject) {
        if (doInstantiate)
            destroy(internalAuxiliaryObject);
        else
            internalAuxiliaryObject->setActive(false);
    }
    doCleanup = false;
    co_yield nextFrame;
}

} // namespace casino
