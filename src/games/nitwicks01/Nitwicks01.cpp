/*
 * Gives the shared three-reel bonus game its two bonus sounds, builds the forced bonus keys once
 * the base is created, and passes key presses to the shared handler.
 */
#include "games/nitwicks01/Nitwicks01.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Nitwicks01, ThreeReelBonusGame);

void Nitwicks01::describe(Description<Nitwicks01>&) {}

Nitwicks01::Nitwicks01()
    : ThreeReelBonusGame(FREESPIN_SOUND, PICKEM_SOUND)
{
}

void Nitwicks01::onCreate()
{
    ThreeReelBonusGame::onCreate();
    buildBonusSymbolForcedKeys("nitwicks01", 793);
}

void Nitwicks01::touchKey(KeyCode keyCode)
{
    touchBonusSymbolKeys(*this, keyCode);
}

} // namespace casino
