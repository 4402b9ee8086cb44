#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Multiplies the experience of spins while it runs, through the player's timed multiplier.
class ModifyXPCharm : public Charm {
public:
    static void resetStaticClassData() {}

    /// Only when no multiplier of any kind runs, since the player holds one at a time.
    bool canActivate() const override;
    void activate() override;
    void overrideDuration(int overriddenDuration) override;
    void deactivate() override;

    void startXpMultiplierEvent(int seconds);
};

} // namespace casino
