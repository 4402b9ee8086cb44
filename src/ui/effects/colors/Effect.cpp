/*
 * Holds back the per-frame work of derived effects until they set readyToUpdate, and gives them a
 * rate from a speed.
 */
#include "ui/effects/colors/Effect.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(Effect, RuxoCoroutineBehaviour);

void Effect::update()
{
    if (readyToUpdate)
        updateEffect();
}

float Effect::usableRate(float speed, const std::string& kind, float instantRate)
{
    // Both 0.5 and -0.5 give 0.5, so the sign sets no direction.
    if (speed != 0)
        return std::abs(speed);
    logWarning("WARNING: Specified " + kind
        + " velocity is 0, resulting in a lock! Setting a large value to have the "
          "effect be instantaneous and break the lock.");
    return instantRate;
}

} // namespace casino
