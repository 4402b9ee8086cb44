#pragma once

#include "store/charms/Charm.h"

namespace casino {

/// Lets the player accept a number of extra credit gifts while it runs.
class ModifyDailyGiftAdditiveCharm : public Charm {
public:
    static void resetStaticClassData() {}

    void activate() override;
    /// A charm that was already running at login does not announce its extra gifts again.
    void reactivate(const std::string& endTimestamp) override;
    void deactivate() override;

    /// Whether the inbox has told the player of the extra gifts of this activation.
    bool didShowInboxCreditsNotification = false;
};

} // namespace casino
