/*
 * Turns a pointer back and forth at random while a wheel spins, by an amount that follows the
 * wheel's speed. Round setup stores the resting rotation, the spin hook starts a loop beside the
 * spin, and the completion hook ends it through isShaking. Setup must come before the spin,
 * because the loop measures from the stored rotation.
 */
#include "bonus/modular/modules/wheel/WheelGamePointerShakeModule.h"

#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/wheel/WheelSpinner.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGamePointerShakeModule, WheelGameModule);

void WheelGamePointerShakeModule::describe(Description<WheelGamePointerShakeModule>& type)
{
    using M = WheelGamePointerShakeModule;
    type.field("targetObject", &M::targetObject)
        .field("wheelToMatch", &M::wheelToMatch)
        .field("maxRotationAngle", &M::maxRotationAngle)
        .field("smoothing", &M::smoothing);
}

void WheelGamePointerShakeModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    WheelGameModule::executeOnRoundInit(round);
    originalRotation = targetObject->localRotation();
}

Routine WheelGamePointerShakeModule::executeOnSpin()
{
    // Set before the loop starts, since the loop would otherwise end at its first test.
    isShaking = true;
    wheelSpinner = wheelToMatch->wheelSpinner;
    // The sign makes the pointer lean according to the wheel's direction.
    maxRotation = Quat::angleAxis(wheelToMatch->clockwise ? maxRotationAngle : -maxRotationAngle, {0, 0, -1});
    // Not yielded on, so the shaking runs alongside the base's spin step.
    StartCoroutine(shakePointer());
    co_yield StartCoroutine(WheelGameModule::executeOnSpin());
}

Routine WheelGamePointerShakeModule::shakePointer()
{
    while (isShaking) {
        // The spinner may still be unset when the spin hook reads it, so the loop asks again on
        // each pass.
        if (!wheelSpinner && wheelToMatch)
            wheelSpinner = wheelToMatch->wheelSpinner;
        if (wheelSpinner) {
            shakeIntensity = wheelSpinner->AngularVelocity() / wheelSpinner->maxAngularVelocityValue();
            // At 90 of a maximum 360 the intensity is 0.25, so the target lies up to a quarter of
            // the way to maxRotation. At speed 0 it is the resting rotation.
            randomRotation = Quat::slerp(originalRotation, maxRotation, Random::range(0.0f, shakeIntensity));
            // Moves part of the way to the target: a frame of 0.02 s with a smoothing of 3 covers
            // 6% of the remaining turn.
            targetObject->setLocalRotation(
                Quat::slerp(targetObject->localRotation(), randomRotation, Time::delta() * smoothing));
        }
        co_yield nullptr;
    }
}

Routine WheelGamePointerShakeModule::executeOnSpinComplete()
{
    // The loop sees this when it next resumes and ends before it could fetch the spinner again.
    isShaking = false;
    wheelSpinner = nullptr;
    co_yield StartCoroutine(WheelGameModule::executeOnSpinComplete());
}

} // namespace casino
