/*
 * Swaps two lights by a timer and an index that the caller keeps between calls.
 */
#include "store/HyperEconomyIntroLights.h"

#include "core/time/GameTimer.h"
#include "platform/scene/SceneObject.h"

namespace casino {

void blinkHyperEconomyLights(const List<Ref<SceneObject>>& lights, int& lit, Shared<GameTimer>& timer, float seconds)
{
    if (!timer || !timer->isExpired())
        return;
    if (lights.count() >= 2) {
        lights[lit]->setActive(false);
        // Turns 0 into 1 and 1 into 0, so lit must start as one of these.
        lit = 1 - lit;
        lights[lit]->setActive(true);
    }
    timer = makeShared<GameTimer>(seconds);
}

} // namespace casino
