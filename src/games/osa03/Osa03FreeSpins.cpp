/*
 * Registers the component and hands its one override, initFreespins, straight to the base
 * free-spin game.
 */
#include "games/osa03/Osa03FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Osa03FreeSpins, FreeSpinGame);

void Osa03FreeSpins::describe(Description<Osa03FreeSpins>&) {}

void Osa03FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
}

} // namespace casino
