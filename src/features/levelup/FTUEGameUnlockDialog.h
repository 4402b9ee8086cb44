#pragma once

#include "core/Prelude.h"

namespace casino {

/// Lets a new player choose their first machines.
class FTUEGameUnlockDialog {
public:
    // TODO(game unlock): show the dialog. Until then these members answer as an inactive feature would.
    static bool shouldShowDialog() { return false; }
    static void showDialog(const std::string& feature, const std::string& eventId, int numUnlocks,
        const List<std::string>& preselectedGames)
    {
    }
    static void setupFtueGameList(const List<std::string>& gameKeys) {}
    static void setupForcedUnlockList(const List<std::string>& gameKeys) {}
    static inline std::string pinnedUnlockedGame;
    static void setupGameList() {}
    static bool hasFtueWaiting() { return false; }
    static void showQueuedFtue() {}
};

} // namespace casino
