/*
 * Swings the object's scale each frame between two values fixed at creation, so later changes to
 * axisFactor or scale have no effect, while speed is read anew each time.
 */
#include "ui/effects/throbs/ThrobObject.h"

#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(ThrobObject, RuxoCoroutineBehaviour);

void ThrobObject::describe(Description<ThrobObject>& type)
{
    type.field("axisFactor", &ThrobObject::axisFactor)
        .field("scale", &ThrobObject::scale)
        .field("speed", &ThrobObject::speed);
}

void ThrobObject::onCreate()
{
    originalScale = transform()->localScale();
    // An axis at 2 with factor 1 and scale 1.5 swings between 2 and 3.
    throbbedScale = originalScale * axisFactor * scale;
}

void ThrobObject::update()
{
    transform()->setLocalScale(mix(originalScale, throbbedScale, CommonEffects::pulsateBetween(0, 1, speed, 0)));
}

} // namespace casino
