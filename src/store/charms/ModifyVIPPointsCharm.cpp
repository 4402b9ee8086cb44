/*
 * Registers the charm; all its behaviour comes from Charm unchanged.
 */
#include "store/charms/ModifyVIPPointsCharm.h"

namespace casino {

REGISTER_CHARM(ModifyVIPPointsCharm);

} // namespace casino
