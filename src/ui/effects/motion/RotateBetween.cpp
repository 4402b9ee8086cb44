/*
 * Alternates between two turning rates, starting a new timer for each phase.
 */
#include "ui/effects/motion/RotateBetween.h"

#include "core/time/GameTimer.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RotateBetween, RuxoCoroutineBehaviour);

void RotateBetween::describe(Description<RotateBetween>& type)
{
    type.field("eulerAnglesOne", &RotateBetween::eulerAnglesOne)
        .field("eulerAnglesTwo", &RotateBetween::eulerAnglesTwo)
        .field("speed", &RotateBetween::speed);
}

void RotateBetween::update()
{
    if (!rotationTimer || rotationTimer->isExpired()) {
        // With no timer yet this gives false, so the first phase uses eulerAnglesOne; each later
        // expiry flips it.
        isBackwards = rotationTimer && !isBackwards;
        rotationTimer = makeShared<GameTimer>(speed);
    }
    // A speed of 2 doubles both rate and phase length, so a phase turns about four times the
    // angles.
    transform()->rotate((isBackwards ? eulerAnglesTwo : eulerAnglesOne) * Time::delta() * speed);
}

} // namespace casino
