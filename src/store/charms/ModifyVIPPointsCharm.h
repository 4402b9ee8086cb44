#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Multiplies the VIP points of a level-up while it runs.
class ModifyVIPPointsCharm : public Charm {
    // TODO(charms): change the feature while active. Until then it runs as a plain charm.
};

} // namespace casino
