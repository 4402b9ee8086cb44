#include "store/buffs/ModifyDailyBonusReducedTimerBuff.h"

namespace casino {

REGISTER_BUFF(ModifyDailyBonusReducedTimerBuff);

} // namespace casino
