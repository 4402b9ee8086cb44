/*
 * Registers a module whose overrides are all in its header.
 */
#include "slots/modules/layout/MissionModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(MissionModule, SlotModule);

} // namespace casino
