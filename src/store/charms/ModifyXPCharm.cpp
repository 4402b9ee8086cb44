#include "store/charms/ModifyXPCharm.h"

namespace casino {

REGISTER_CHARM(ModifyXPCharm);

} // namespace casino
