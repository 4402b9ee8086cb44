/*
 * Registers the free-spin component on top of TumbleFreeSpinGame, adding no behaviour.
 */
#include "games/osa06/Osa06FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Osa06FreeSpins, TumbleFreeSpinGame);

} // namespace casino
