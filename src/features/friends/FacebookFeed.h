#pragma once

#include "core/Prelude.h"

#include <optional>

namespace casino {

/// Posts stories to the player's feed.
class FacebookFeed {
public:
    // TODO(feed stories): not built yet; these members answer as an inactive feature would.
    static std::optional<std::string> accessToken() { return std::nullopt; }
    static void postPlayBonus(const std::string& bonusGameName, int64_t payout) {}
    static void postGameUnlocked(const std::string& gameKey, const std::string& message) {}
    static void postWinJackpot(const std::string& jackpotKey, int64_t credits, const std::string& message) {}
    static void postBigWin(const std::string& gameKey, int64_t winAmount, int64_t betAmount,
        const std::string& vipLevelName, const std::string& userMessage)
    {
    }
};

} // namespace casino
