/*
 * Waits delayTime seconds in the game-end routine; the value comes from the template, and its
 * default of 0 asks for no pause.
 */
#include "slots/modules/layout/DelayOnGameEndModule.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DelayOnGameEndModule, SlotModule);

void DelayOnGameEndModule::describe(Description<DelayOnGameEndModule>& type)
{
    type.field("delayTime", &DelayOnGameEndModule::delayTime);
}

Routine DelayOnGameEndModule::executeOnGameEnd()
{
    co_yield RuxoWaitForSeconds(delayTime);
}

} // namespace casino
