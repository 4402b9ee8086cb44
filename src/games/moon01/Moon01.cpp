/*
 * Sets up the moon01 base game: it gives the shared bonus game its two sounds and builds the
 * forced keys that touchKey serves.
 */
#include "games/moon01/Moon01.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Moon01, ThreeReelBonusGame);

void Moon01::describe(Description<Moon01>&) {}

Moon01::Moon01()
    : ThreeReelBonusGame(FREESPIN_SOUND, PICKEM_SOUND)
{
}

void Moon01::onCreate()
{
    ThreeReelBonusGame::onCreate();
    buildBonusSymbolForcedKeys("moon01", 820);
}

void Moon01::touchKey(KeyCode keyCode)
{
    touchBonusSymbolKeys(*this, keyCode);
}

} // namespace casino
