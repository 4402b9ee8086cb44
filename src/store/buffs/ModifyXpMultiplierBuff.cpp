#include "store/buffs/ModifyXpMultiplierBuff.h"

namespace casino {

REGISTER_BUFF(ModifyXpMultiplierBuff);

} // namespace casino
