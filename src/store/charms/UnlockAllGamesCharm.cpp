#include "store/charms/UnlockAllGamesCharm.h"

namespace casino {

REGISTER_CHARM(UnlockAllGamesCharm);

} // namespace casino
