#pragma once

#include "core/Prelude.h"
#include "sdk/social/UlvassoPackage.h"

namespace casino {

/// Builds and holds the SDK's packages.
class Packages {
public:
    // TODO(sdk services): build the packages. Until then these members answer as an inactive feature would.
    static Shared<sdk::UlvassoPackage> UlvassoAnonymous() { return nullptr; }
    static Shared<sdk::UlvassoPackage> UlvassoFacebook() { return nullptr; }
    static Shared<sdk::UlvassoPackage> UlvassoGooglePlay() { return nullptr; }
    static bool PaymentsPurchaseInProgress() { return false; }
};

} // namespace casino
