#pragma once

#include "core/Prelude.h"

namespace casino {

class PurchasablePackage;

/// The rainy-day fund.
class RainyDay {
public:
    // TODO(rainy day): the fund's package is never read from the server.
    static inline Shared<PurchasablePackage> package;
    // TODO(rainy day): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
    static bool isActive() { return false; }
    static bool shouldShow() { return false; }
    /// Set when the server's deals place the player in the fund's audience.
    static inline bool isInBraqPersona = false;
};

} // namespace casino
