#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;
class Mission;

/// Shows the player the goals of a themed mission that has just been completed, and what it paid.
class DuvaVuVuAchievementsDialog {
public:
    // TODO(campaigns): the dialog itself. Until then it answers as an inactive feature would.
    static void showDialog(
        const Shared<Mission>& mission, const Shared<JSON>& completion, bool didCompleteThis, bool didCompleteAll)
    {
    }
};

} // namespace casino
