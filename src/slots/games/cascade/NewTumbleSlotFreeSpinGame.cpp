/*
 * Gives the free spins a TumbleSlotEngine built on the caller's pay table key, and leaves the rest
 * to FreeSpinGame.
 */
#include "slots/games/cascade/NewTumbleSlotFreeSpinGame.h"

#include "platform/templates/Description.h"
#include "slots/engine/TumbleSlotEngine.h"

namespace casino {

REGISTER_COMPONENT(NewTumbleSlotFreeSpinGame, FreeSpinGame);

void NewTumbleSlotFreeSpinGame::setEngine(const std::string& payTableKey)
{
    engine = makeShared<TumbleSlotEngine>(Ref<ReelGame>(this), payTableKey);
}

} // namespace casino
