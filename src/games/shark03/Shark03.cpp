/*
 * Adds developer keys for bonus symbols, set up after the base's own creation and handled by the
 * shared key code.
 */
#include "games/shark03/Shark03.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Shark03, SlotBaseGame);

void Shark03::describe(Description<Shark03>&) {}

void Shark03::onCreate()
{
    SlotBaseGame::onCreate();
    buildBonusSymbolForcedKeys("shark03", 915);
}

void Shark03::touchKey(KeyCode keyCode)
{
    touchBonusSymbolKeys(*this, keyCode);
}

} // namespace casino
