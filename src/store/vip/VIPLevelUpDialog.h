#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces a new VIP level.
class VIPLevelUpDialog {
public:
    // TODO(vip): not built yet; these members answer as an inactive feature would.
    static bool showWelcomeIfNecessary() { return false; }
    static void showDialog(int vipLevel) {}
};

} // namespace casino
