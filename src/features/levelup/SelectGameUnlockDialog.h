#pragma once

#include "core/Prelude.h"

namespace casino {

class LobbyGame;

/// Lets the player choose a machine to unlock.
class SelectGameUnlockDialog {
public:
    // TODO(game unlock): show the dialog. Until then these members answer as an inactive feature would.
    static bool shouldShowDialog(const std::string& feature, const std::string& eventId) { return false; }
    static void showDialog(const std::string& feature, const std::string& eventId) {}
    static void removeGameFromLists(const Shared<LobbyGame>& game) {}
    static void setupGameList() {}
    static bool readyToShowDialog() { return false; }
    static void showQueuedDialog() {}
    static inline bool isWaitingForLevelUpEvent = false;
    static inline bool isWaitingForProgressiveJackpot = false;
    static inline List<Shared<LobbyGame>> gamesToDisplay;
};

} // namespace casino
