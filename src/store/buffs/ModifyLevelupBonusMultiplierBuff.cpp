#include "store/buffs/ModifyLevelupBonusMultiplierBuff.h"

namespace casino {

REGISTER_BUFF(ModifyLevelupBonusMultiplierBuff);

} // namespace casino
