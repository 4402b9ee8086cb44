/*
 * Registers the gliding meter as a component based on XPUI.
 */
#include "lobby/overlay/XPUIJXT.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(XPUIJXT, XPUI);

} // namespace casino
