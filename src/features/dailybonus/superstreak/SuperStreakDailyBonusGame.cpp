/*
 * Registers SuperStreakDailyBonusGame as a component whose base is DailyBonusGame.
 */
#include "features/dailybonus/superstreak/SuperStreakDailyBonusGame.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakDailyBonusGame, DailyBonusGame);

} // namespace casino
