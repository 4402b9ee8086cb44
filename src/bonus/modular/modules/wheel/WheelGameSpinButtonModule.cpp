/*
 * Turns a scene object into the wheel's spin button and animates it through the round. Round init
 * wires the click, round start plays the intro and may start the idle loop, and the spin ends that
 * loop before the pressed animation. The last two phases share isIdle and idleLoop: the flag ends
 * the loop at its next check, while the handle stops it at once.
 */
#include "bonus/modular/modules/wheel/WheelGameSpinButtonModule.h"

#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ClickMessage.h"

namespace casino {

REGISTER_COMPONENT(WheelGameSpinButtonModule, WheelGameModule);

void WheelGameSpinButtonModule::describe(Description<WheelGameSpinButtonModule>& type)
{
    using M = WheelGameSpinButtonModule;
    type.field("spinButton", &M::spinButton)
        .field("spinButtonAnimator", &M::spinButtonAnimator)
        .field("doIdleAttract", &M::doIdleAttract)
        .field("IDLE_INTERVAL", &M::IDLE_INTERVAL)
        .field("INTRO_ANIM_NAME", &M::INTRO_ANIM_NAME)
        .field("PICKME_ANIM_NAME", &M::PICKME_ANIM_NAME)
        .field("PRESSED_ANIM_NAME", &M::PRESSED_ANIM_NAME)
        .field("spinButtonPressedAnimationInfo", &M::spinButtonPressedAnimationInfo);
}

void WheelGameSpinButtonModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    WheelGameModule::executeOnRoundInit(round);
    if (!spinButton->component<TouchArea>())
        spinButton->addComponent<TouchArea>();
    const Ref<ClickMessage> message = spinButton->addComponent<ClickMessage>();
    // The click is sent by name to the object that holds the variant, so the string must change
    // along with the function it names.
    message->target = roundVariantParent->sceneObject();
    message->functionName = "spinButtonPressed";
}

Routine WheelGameSpinButtonModule::executeOnRoundStart()
{
    if (spinButtonAnimator)
        spinButtonAnimator->play(INTRO_ANIM_NAME);
    if (doIdleAttract) {
        isIdle = true;
        // Not yielded, so the round start finishes at once while the button goes on beckoning.
        idleLoop = StartCoroutine(idleAtInterval());
    }
    co_return;
}

Routine WheelGameSpinButtonModule::idleAtInterval()
{
    // The wait comes first: at 3.5 seconds, the first pick-me plays 3.5 seconds into the round and
    // the next one 3.5 seconds after that has ended.
    while (isIdle) {
        co_yield RuxoWaitForSeconds(IDLE_INTERVAL);
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(spinButtonAnimator, PICKME_ANIM_NAME));
    }
    co_yield RuxoWaitForEndOfFrame();
}

Routine WheelGameSpinButtonModule::executeOnSpin()
{
    // The loop goes first, or a pick-me could cut into the pressed animation. The flag can be true
    // with no loop started, hence the check on the handle.
    if (isIdle) {
        isIdle = false;
        if (idleLoop)
            StopCoroutine(idleLoop);
    }
    if (spinButtonAnimator)
        spinButtonAnimator->play(PRESSED_ANIM_NAME);
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(spinButtonPressedAnimationInfo));
    co_yield StartCoroutine(WheelGameModule::executeOnSpin());
}

} // namespace casino
