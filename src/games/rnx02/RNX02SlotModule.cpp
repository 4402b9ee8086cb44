/*
 * Registers RNX02SlotModule with NextReelFanfareModule as its base, nothing more.
 */
#include "games/rnx02/RNX02SlotModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RNX02SlotModule, NextReelFanfareModule);

} // namespace casino
