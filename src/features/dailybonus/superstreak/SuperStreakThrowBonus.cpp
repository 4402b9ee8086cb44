/*
 * Registers SuperStreakThrowBonus as a component whose base is DbsThrowBonus.
 */
#include "features/dailybonus/superstreak/SuperStreakThrowBonus.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakThrowBonus, DbsThrowBonus);

} // namespace casino
