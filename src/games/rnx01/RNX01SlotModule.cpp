/*
 * Registers the module, whose behaviour all comes from NextReelFanfareModule.
 */
#include "games/rnx01/RNX01SlotModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RNX01SlotModule, NextReelFanfareModule);

} // namespace casino
