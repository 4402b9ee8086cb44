/*
 * Registers the big-win side panels as a component based on ReelGameWings.
 */
#include "slots/display/BigWinWings.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BigWinWings, ReelGameWings);

} // namespace casino
