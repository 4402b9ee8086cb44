/*
 * Plays animations when a wheel starts or stops, with four modules that differ in what they play
 * and how they choose it. Each hook yields on its animation routine, so the hook finishes after
 * that routine does. The simple modules play a configured list or state, another picks lists by
 * round, and the last picks one of two lists by the index of the slice won.
 */
#include "bonus/modular/modules/wheel/WheelGameAnimationModules.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameAnimateOnSpinModule, WheelGameModule);
REGISTER_COMPONENT(WheelGameAnimateOnSpinCompleteModule, WheelGameModule);
REGISTER_COMPONENT(WheelGameAnimatedWheelModule, WheelGameModule);
REGISTER_COMPONENT(MillionDollarWheelGameAnimationsModule, WheelGameModule);

void WheelGameAnimateOnSpinModule::describe(Description<WheelGameAnimateOnSpinModule>& type)
{
    type.field("onSpinAnimations", &WheelGameAnimateOnSpinModule::onSpinAnimations);
}

Routine WheelGameAnimateOnSpinModule::executeOnSpin()
{
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(onSpinAnimations));
}

void WheelGameAnimateOnSpinCompleteModule::describe(Description<WheelGameAnimateOnSpinCompleteModule>& type)
{
    type.field("targetAnimator", &WheelGameAnimateOnSpinCompleteModule::targetAnimator)
        .field("ANIMATION_NAME", &WheelGameAnimateOnSpinCompleteModule::ANIMATION_NAME);
}

Routine WheelGameAnimateOnSpinCompleteModule::executeOnSpinComplete()
{
    // Both the animator and the state name come from the template's fields; the name is \"anim\"
    // unless set there.
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(targetAnimator, ANIMATION_NAME));
}

void WheelGameAnimatedWheelModule::WheelPickRoundInformation::describe(Description<WheelPickRoundInformation>& type)
{
    type.field("roundToPlayAnimationsOn", &WheelPickRoundInformation::roundToPlayAnimationsOn)
        .field("spinButtonPressedAnimations", &WheelPickRoundInformation::spinButtonPressedAnimations);
}

void WheelGameAnimatedWheelModule::describe(Description<WheelGameAnimatedWheelModule>& type)
{
    type.field("wheelRevealAnimationInformation", &WheelGameAnimatedWheelModule::wheelRevealAnimationInformation);
}

Routine WheelGameAnimatedWheelModule::executeOnSpin()
{
    for (int i = 0; i < wheelRevealAnimationInformation.count(); ++i) {
        // A copy, held by the coroutine, so the entry in use doesn't depend on the list while the
        // routine is suspended.
        const WheelPickRoundInformation info = wheelRevealAnimationInformation[i];
        // An entry is skipped if its round is unset or has no gameParent. With three entries of
        // which the second has none, the first list plays to its end and then the third.
        if (info.roundToPlayAnimationsOn && info.roundToPlayAnimationsOn->gameParent)
            co_yield StartCoroutine(
                AnimationListController::playListOfAnimationInformation(info.spinButtonPressedAnimations));
    }
}

void MillionDollarWheelGameAnimationsModule::describe(Description<MillionDollarWheelGameAnimationsModule>& type)
{
    using M = MillionDollarWheelGameAnimationsModule;
    type.field("normalSliceAnimations", &M::normalSliceAnimations)
        .field("bigSliceAnimations", &M::bigSliceAnimations)
        .field("bigSliceStops", &M::bigSliceStops);
}

Routine MillionDollarWheelGameAnimationsModule::executeOnSpinComplete()
{
    // The base's own step finishes before the slice is looked up and celebrated.
    co_yield StartCoroutine(WheelGameModule::executeOnSpinComplete());
    const Shared<ModularChallengeGameOutcomeEntry> slice = WonSlice::of(*roundVariantParent);
    // If no slice is found, -1 stands for it, which selects the normal list as long as
    // bigSliceStops doesn't hold -1.
    const int winIndex = slice ? slice->wheelWinIndex() : -1;
    // With bigSliceStops of 0 and 6, a win index of 6 plays the big list and 5 the normal one.
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
        bigSliceStops.contains(winIndex) ? bigSliceAnimations : normalSliceAnimations));
}

} // namespace casino
