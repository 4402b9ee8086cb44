#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells the player what a won tier of the themed lobby has opened.
class DuvaVuVuAchievementsUpdatedDialog {
public:
    // TODO(campaigns): the dialog itself. Until then it answers as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
