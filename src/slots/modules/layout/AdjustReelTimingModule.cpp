/*
 * Every reel gets the same offset, set once in the template, whichever reel the stop is asking
 * about.
 */
#include "slots/modules/layout/AdjustReelTimingModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AdjustReelTimingModule, SlotModule);

void AdjustReelTimingModule::describe(Description<AdjustReelTimingModule>& type)
{
    type.field("adjustmentAmount", &AdjustReelTimingModule::adjustmentAmount);
}

} // namespace casino
