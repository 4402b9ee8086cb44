#pragma once

#include "core/Prelude.h"

namespace casino {

/// Hands out the day's gift of the player love week.
class PlayerLoveWeekDialog {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    static bool shouldShowDialog() { return false; }
    static void showDialog(bool isAutoPopped) {}
};

} // namespace casino
