#include "store/charms/ModifyMysteryGiftChanceCharm.h"

namespace casino {

REGISTER_CHARM(ModifyMysteryGiftChanceCharm);

} // namespace casino
