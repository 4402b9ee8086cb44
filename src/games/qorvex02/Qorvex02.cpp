/*
 * Builds the forced-outcome keys once at creation, after the base game's own set-up, and passes
 * key touches to them.
 */
#include "games/qorvex02/Qorvex02.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex02, SlotBaseGame);

void Qorvex02::describe(Description<Qorvex02>&) {}

void Qorvex02::onCreate()
{
    SlotBaseGame::onCreate();
    buildMajorForcedKeys("qorvex02", 824);
}

void Qorvex02::touchKey(KeyCode keyCode)
{
    touchMajorKeys(*this, keyCode);
}

} // namespace casino
