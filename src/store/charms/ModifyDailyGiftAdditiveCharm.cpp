#include "store/charms/ModifyDailyGiftAdditiveCharm.h"

namespace casino {

REGISTER_CHARM(ModifyDailyGiftAdditiveCharm);

} // namespace casino
