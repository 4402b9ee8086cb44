/*
 * Registers Com06 as a component based on TumbleSlotBaseGame, adding no behaviour.
 */
#include "games/com06/Com06.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Com06, TumbleSlotBaseGame);

} // namespace casino
