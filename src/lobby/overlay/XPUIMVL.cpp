/*
 * Makes the steady-paced meter known as a component derived from XPUI.
 */
#include "lobby/overlay/XPUIMVL.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(XPUIMVL, XPUI);

} // namespace casino
