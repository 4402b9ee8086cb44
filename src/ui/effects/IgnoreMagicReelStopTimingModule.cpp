/*
 * Registers an empty marker component, which has no fields to describe.
 */
#include "ui/effects/IgnoreMagicReelStopTimingModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(IgnoreMagicReelStopTimingModule, Component);

} // namespace casino
