#pragma once

#include "core/Prelude.h"

namespace casino {

/// Asks the player to join the linked VIP program.
class LinkedVipConnectDialog {
public:
    // TODO(vip): build the class. Until then these members answer as an inactive feature would.
    static void showDialog(bool showImmediately = false) {}
};

} // namespace casino
