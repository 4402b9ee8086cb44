#include "store/charms/ModifyDailyGiftLimitsCharm.h"

namespace casino {

REGISTER_CHARM(ModifyDailyGiftLimitsCharm);

} // namespace casino
