#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Raises the day's limits on accepting gifts while it runs, in steps of the player's VIP level's own limits.
class ModifyDailyGiftLimitsCharm : public Charm {
public:
    static void resetStaticClassData() {}

    void activate() override;
    void deactivate() override;
};

} // namespace casino
