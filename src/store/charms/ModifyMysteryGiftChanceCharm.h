#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Raises the chance of a mystery gift while it runs, and keeps a raised chance that ran already for as long as it
/// would have.
class ModifyMysteryGiftChanceCharm : public Charm {
public:
    static void resetStaticClassData() {}

    bool canActivate() const override;
    void activate() override;
    void overrideDuration(int overriddenDuration) override;
    void deactivate() override;

    /// What was left of the live data's raised chance when the charm began.
    int normalMysteryGiftTimeRemaining = 0;
};

} // namespace casino
