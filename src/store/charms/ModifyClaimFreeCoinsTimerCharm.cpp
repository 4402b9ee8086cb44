#include "store/charms/ModifyClaimFreeCoinsTimerCharm.h"

namespace casino {

REGISTER_CHARM(ModifyClaimFreeCoinsTimerCharm);

} // namespace casino
