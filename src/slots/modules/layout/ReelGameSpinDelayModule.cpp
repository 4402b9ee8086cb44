/*
 * Makes the pre-spin step of each spin last spinDelay seconds, which is half a second unless the
 * field is given another value.
 */
#include "slots/modules/layout/ReelGameSpinDelayModule.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ReelGameSpinDelayModule, SlotModule);

void ReelGameSpinDelayModule::describe(Description<ReelGameSpinDelayModule>& type)
{
    type.field("spinDelay", &ReelGameSpinDelayModule::spinDelay);
}

Routine ReelGameSpinDelayModule::executeOnPreSpin()
{
    co_yield RuxoWaitForSeconds(spinDelay);
}

} // namespace casino
