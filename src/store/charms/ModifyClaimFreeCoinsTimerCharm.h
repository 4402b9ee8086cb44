#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Cuts the wait for the free coins while it runs.
class ModifyClaimFreeCoinsTimerCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
