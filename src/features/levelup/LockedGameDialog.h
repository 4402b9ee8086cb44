#pragma once

#include "core/Prelude.h"

namespace casino {

class LobbyGame;

/// Tells at which level a machine opens.
class LockedGameDialog {
public:
    // TODO(level-up): not built yet; these members answer as an inactive feature would.
    static void showDialog(const Shared<LobbyGame>& game) {}
};

} // namespace casino
