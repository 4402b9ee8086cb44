/*
 * Sets up ThreeReelBonusGame with two bonus sounds, builds the forced keys after the base's
 * onCreate, and passes touched keys to touchBonusSymbolKeys.
 */
#include "games/rhw01/Rhw01.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Rhw01, ThreeReelBonusGame);

void Rhw01::describe(Description<Rhw01>&) {}

Rhw01::Rhw01()
    : ThreeReelBonusGame(FREESPIN_SOUND, PICKEM_SOUND)
{
}

void Rhw01::onCreate()
{
    ThreeReelBonusGame::onCreate();
    buildBonusSymbolForcedKeys("rhw01", 765);
}

void Rhw01::touchKey(KeyCode keyCode)
{
    touchBonusSymbolKeys(*this, keyCode);
}

} // namespace casino
