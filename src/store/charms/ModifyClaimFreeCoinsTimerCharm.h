#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Cuts the wait for the free coins to its own number of minutes, when that is shorter. Its end gives nothing back.
class ModifyClaimFreeCoinsTimerCharm : public Charm {
public:
    static void resetStaticClassData() {}

    void activate() override;
};

} // namespace casino
