/*
 * Recomputes tilt and width on each update and writes both to the local transform.
 */
#include "games/decorations/MicPendulum.h"

#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(MicPendulum, RuxoCoroutineBehaviour);

void MicPendulum::describe(Description<MicPendulum>& type)
{
    type.field("rot", &MicPendulum::rot).field("scale", &MicPendulum::scale);
}

void MicPendulum::update()
{
    // Swings between -2 and 2 degrees; the x and y angles keep their configured values.
    rot.z = CommonEffects::pulsateBetween(-MAX_SWAY_DEGREES, MAX_SWAY_DEGREES, SWAY_SPEED, 0);
    scale.x = CommonEffects::pulsateBetween(NARROWEST, 1, BREATH_SPEED, 0);
    transform()->setLocalEulerAngles(rot);
    transform()->setLocalScale(scale);
}

} // namespace casino
