/*
 * Registers the JXT announcement, which inherits its behaviour from DailyBonusReducedTimeMOTD.
 */
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTDJXT.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusReducedTimeMOTDJXT, DailyBonusReducedTimeMOTD);

} // namespace casino
