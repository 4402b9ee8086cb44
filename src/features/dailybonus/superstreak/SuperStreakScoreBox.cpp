/*
 * Registers SuperStreakScoreBox as a component whose base is DbsScoreBox.
 */
#include "features/dailybonus/superstreak/SuperStreakScoreBox.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakScoreBox, DbsScoreBox);

} // namespace casino
