/*
 * Registers SuperStreakWheel as a component whose base is DtwWheel.
 */
#include "features/dailybonus/superstreak/SuperStreakWheel.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakWheel, DtwWheel);

} // namespace casino
