#pragma once

#include "core/Prelude.h"

namespace casino {

/// What a change to the player's credits or experience moves in the game above core: the player's own record, the
/// meters that show it, the lifetime winnings that the game centre keeps and the progress that quests and campaigns
/// cache. The player's code defines these (app/player/PlayerCounters.cpp, and the developer panel's log view the last),
/// so a program without them does not link.
struct PlayerCounters {
    /// Experience stops at the top level.
    static bool isAtMaxLevel();
    /// Copies a resource's new amount into the player's record.
    static void record(const std::string& keyName, int64_t amount);
    /// Shows a resource's new amount on the meters.
    static void show(const std::string& keyName, bool playCreditsRollupSound);
    static void reportWinnings(int64_t winnings);
    static void invalidateProgress();
    /// Draws the change log in the developer panel.
    static void displayLog(bool isHiRes);
};

} // namespace casino
