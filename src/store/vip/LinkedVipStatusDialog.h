#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shows the player's standing in the linked VIP program.
class LinkedVipStatusDialog {
public:
    // TODO(linked VIP): build the class. Until then these members answer as an inactive feature would.
    static void checkNetworkStateAndShowDialog() {}
};

} // namespace casino
