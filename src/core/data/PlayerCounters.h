#pragma once

#include "core/Prelude.h"

namespace casino {

/// What a change to the player's credits or experience moves in the game above core: the player's own record, the
/// meters that show it, the lifetime winnings that the game centre keeps and the progress that quests and campaigns
/// cache. The player's code answers these as the program starts (app/player/PlayerCounters.cpp); unanswered, a
/// resource only counts.
struct PlayerCounters {
    /// Experience stops at the top level.
    static inline bool (*isAtMaxLevelOf)() = nullptr;
    /// Copies a resource's new amount into the player's record.
    static inline void (*recordOf)(const std::string& keyName, int64_t amount) = nullptr;
    /// Shows a resource's new amount on the meters.
    static inline void (*showOf)(const std::string& keyName, bool playCreditsRollupSound) = nullptr;
    static inline void (*reportWinningsOf)(int64_t winnings) = nullptr;
    static inline void (*invalidateProgressOf)() = nullptr;
    /// Draws the change log in the developer panel.
    static inline void (*displayLogOf)(bool isHiRes) = nullptr;
};

} // namespace casino
