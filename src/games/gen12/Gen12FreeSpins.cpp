/*
 * Marks the free spins as entered through a transition before the inherited setup runs.
 */
#include "games/gen12/Gen12FreeSpins.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen12FreeSpins, SlidingSlotFreeSpinGame);

void Gen12FreeSpins::describe(Description<Gen12FreeSpins>& type)
{
    type.field("ignoreTransition", &Gen12FreeSpins::ignoreTransition);
}

void Gen12FreeSpins::initFreespins()
{
    // With ignoreTransition on, the inherited flag keeps whatever value it had.
    if (!ignoreTransition)
        cameFromTransition = true;
    SlidingSlotFreeSpinGame::initFreespins();
}

} // namespace casino
