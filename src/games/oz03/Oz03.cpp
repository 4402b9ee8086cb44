/*
 * The override only forwards to SlotBaseGame, so a reel stop gets just the base handling.
 */
#include "games/oz03/Oz03.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Oz03, SlotBaseGame);

void Oz03::reelsStoppedCallback()
{
    SlotBaseGame::reelsStoppedCallback();
}

} // namespace casino
