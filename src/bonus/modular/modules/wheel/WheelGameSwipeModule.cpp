/*
 * Lets a swipe start the spin of the round's wheel. Round start prepares the SwipeableWheel with
 * the rotation the variant requires and two callbacks: the start of a swipe comes back to this
 * module, which passes speed and direction to the variant, and the end of the spin goes straight
 * to the variant. The spin phase then turns swiping off.
 */
#include "bonus/modular/modules/wheel/WheelGameSwipeModule.h"

#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "platform/templates/Description.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(WheelGameSwipeModule, WheelGameModule);

void WheelGameSwipeModule::describe(Description<WheelGameSwipeModule>& type)
{
    using M = WheelGameSwipeModule;
    type.field("swipeTarget", &M::swipeTarget)
        .field("wheelRotationTarget", &M::wheelRotationTarget)
        .field("setSwipeableSizeFromTargetCollider", &M::setSwipeableSizeFromTargetCollider)
        .field("swipeableWheel", &M::swipeableWheel);
}

Routine WheelGameSwipeModule::executeOnRoundStart()
{
    initSwipeableWheel();
    co_yield StartCoroutine(WheelGameModule::executeOnRoundStart());
}

void WheelGameSwipeModule::initSwipeableWheel()
{
    // A component set in the template or added at an earlier round start is used again, so the
    // target doesn't collect several.
    if (!swipeableWheel)
        swipeableWheel = wheelRotationTarget->addComponent<SwipeableWheel>();
    const Ref<ModularWheelGameVariant> variant = wheelVariant();
    if (!variant) {
        logError("WheelGameSwipeModule needs a ModularWheelGameVariant on its object.");
        return;
    }
    // A spinner left from an earlier visit to this round must not be taken for this one's.
    swipeableWheel->wheelSpinner = nullptr;
    const float degrees = variant->computeRequiredRotation(true);
    // An infinite or NaN rotation gives the wheel no place to stop, so swiping is turned off and
    // init is skipped.
    if (!std::isfinite(degrees)) {
        swipeableWheel->enableSwipe(false);
        return;
    }
    swipeableWheel->init(swipeTarget, degrees, {this, &WheelGameSwipeModule::onSwipeStart},
        {variant, &ModularWheelGameVariant::onSpinComplete}, wheelRotationTarget->transform(), nullptr, false,
        setSwipeableSizeFromTargetCollider);
}

void WheelGameSwipeModule::onSwipeStart()
{
    // The variant gets true for a negative direction, and false for zero or a positive one.
    if (const Ref<ModularWheelGameVariant> variant = wheelVariant())
        variant->spinSwipe(swipeableWheel->getAngularVelocity(), swipeableWheel->direction < 0);
}

Routine WheelGameSwipeModule::executeOnSpin()
{
    // Keeps another swipe from starting a second spin during this one.
    if (swipeableWheel)
        swipeableWheel->enableSwipe(false);
    co_return;
}

} // namespace casino
