/*
 * Adds developer keys to the base game, built on creation after the base set-up and consulted at
 * each key press.
 */
#include "games/gen11/Gen11.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen11, SlotBaseGame);

void Gen11::describe(Description<Gen11>&) {}

void Gen11::onCreate()
{
    SlotBaseGame::onCreate();
    buildMajorForcedKeys("gen11", 805);
}

void Gen11::touchKey(KeyCode keyCode)
{
    touchMajorKeys(*this, keyCode);
}

} // namespace casino
