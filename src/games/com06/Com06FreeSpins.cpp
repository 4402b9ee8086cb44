/*
 * Registers Com06FreeSpins as a component based on TumbleFreeSpinGame, adding no behaviour.
 */
#include "games/com06/Com06FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Com06FreeSpins, TumbleFreeSpinGame);

} // namespace casino
