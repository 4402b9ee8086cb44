#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Multiplies the VIP points of a level-up while it runs. The level-up reads the active charm's strength itself.
class ModifyVIPPointsCharm : public Charm {
public:
    static void resetStaticClassData() {}
};

} // namespace casino
