/*
 * Registers the module and describes its amount, which stays 0 unless it is set from elsewhere.
 */
#include "slots/modules/carryover/CarryoverWinningsModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CarryoverWinningsModule, SlotModule);

void CarryoverWinningsModule::describe(Description<CarryoverWinningsModule>& type)
{
    type.field("carryoverWinnings", &CarryoverWinningsModule::carryoverWinnings);
}

} // namespace casino
