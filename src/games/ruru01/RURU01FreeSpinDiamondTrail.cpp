/*
 * Moves the diamond with two tweens that follow on from each other: onEnable starts the sideways
 * leg, its completion calls startNextPhase for the downward one, and that leg's completion starts
 * endAnimation. The horizontal end point and the duration must be set before the component is
 * enabled, because onEnable uses them at once.
 */
#include "games/ruru01/RURU01FreeSpinDiamondTrail.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(RURU01FreeSpinDiamondTrail, RuxoCoroutineBehaviour);

void RURU01FreeSpinDiamondTrail::describe(Description<RURU01FreeSpinDiamondTrail>& type)
{
    type.field("initialCoords", &RURU01FreeSpinDiamondTrail::initialCoords)
        .field("finalCoordsHorizontal", &RURU01FreeSpinDiamondTrail::finalCoordsHorizontal)
        .field("finalCoordsVertical", &RURU01FreeSpinDiamondTrail::finalCoordsVertical)
        .field("duration", &RURU01FreeSpinDiamondTrail::duration)
        .field("endAnimationTemplate", &RURU01FreeSpinDiamondTrail::endAnimationTemplate);
}

void RURU01FreeSpinDiamondTrail::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    const Vec3 here = transform()->localPosition();
    // Only the x set beforehand is kept; y and z come from where the diamond stands, so the leg is
    // level. With duration at 3, each leg takes 1.5 seconds.
    finalCoordsHorizontal = {finalCoordsHorizontal.x, here.y, here.z};
    Tween::moveTo(sceneObject(), finalCoordsHorizontal,
        {.time = duration / 2,
            .ease = Ease::Linear,
            .local = true,
            .onComplete = {this, &RURU01FreeSpinDiamondTrail::startNextPhase}});
}

void RURU01FreeSpinDiamondTrail::startNextPhase()
{
    const Vec3 here = transform()->position();
    // This leg works in world space, so x and z are read from position() and not from
    // localPosition() as in onEnable.
    finalCoordsVertical = {here.x, finalCoordsVertical.y, here.z};
    Tween::moveTo(sceneObject(), finalCoordsVertical,
        {.time = duration / 2, .ease = Ease::Linear, .onComplete = [this] { StartCoroutine(endAnimation()); }});
}

Routine RURU01FreeSpinDiamondTrail::endAnimation()
{
    Ref<SceneObject> burst;
    if (endAnimationTemplate) {
        burst = instantiate(endAnimationTemplate);
        burst->transform()->setLocalPosition(transform()->localPosition());
        burst->transform()->setLocalRotation(transform()->localRotation());
        burst->setActive(true);
        burst->transform()->setParent(transform()->parent());
        // Set after the change of parent, so that the burst sits on the diamond whatever that
        // change did to its local position.
        burst->transform()->setPosition(transform()->position());
    }
    // The game hides the diamond and turns this off when it lands, which would hold the wait below: the burst's
    // removal is booked on its own.
    if (burst)
        destroy(burst, BURST_SECONDS);
    if (callback)
        callback(callbackParam);
    co_yield RuxoWaitForSeconds(BURST_SECONDS);
}

} // namespace casino
