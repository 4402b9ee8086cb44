#pragma once

#include "core/Prelude.h"

namespace casino {

class LobbyGame;

/// Announces an unlocked machine.
class GameUnlockedDialog {
public:
    // TODO(game unlock): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<LobbyGame>& game, const Shared<LobbyGame>& nextGame) {}
};

} // namespace casino
