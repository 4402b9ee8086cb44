/*
 * Registers three forced anticipation results; from one table to the next the first two stops drop
 * by one while the third stays 23.
 */
#include "games/hi01/Hi01.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Hi01, MechanicalReelGame);

void Hi01::describe(Description<Hi01>&) {}

void Hi01::onCreate()
{
    MechanicalReelGame::onCreate();
    addForced(anticipationTop, "hi01", ANTICIPATION_TIER, {8, 6, 23});
    addForced(anticipationMiddle, "hi01", ANTICIPATION_TIER, {7, 5, 23});
    addForced(anticipationBottom, "hi01", ANTICIPATION_TIER, {6, 4, 23});
}

} // namespace casino
