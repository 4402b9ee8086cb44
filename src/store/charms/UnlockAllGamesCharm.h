#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Opens every machine while it runs.
class UnlockAllGamesCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
