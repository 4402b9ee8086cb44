#pragma once

#include "core/Prelude.h"
#include "core/data/Data.h"
#include "devtools/DevGUIMenuFacebook.h"

#include <optional>

namespace casino {

/// Posts stories to the player's feed.
class FacebookFeed {
public:
    // TODO(feed stories): not built yet; these members answer as an inactive feature would.
    static std::optional<std::string> accessToken() { return std::nullopt; }
    // TODO(feed stories): post the bonus story; until then the panel's log says that none was.
    static void postPlayBonus(const std::string& bonusGameName, int64_t payout)
    {
        if (Data::debugMode)
            DevGUIMenuFacebook::facebookLog(
                "Bonus story for " + bonusGameName + " not posted: no feed on this edition.");
    }
    static void postGameUnlocked(const std::string& gameKey, const std::string& message) {}
    static void postWinJackpot(const std::string& jackpotKey, int64_t credits, const std::string& message) {}
    static void postBigWin(const std::string& gameKey, int64_t winAmount, int64_t betAmount,
        const std::string& vipLevelName, const std::string& userMessage)
    {
    }
    // TODO(feature): post the story that invites a lapsed friend back to their favourite game; until then none is.
    static void postReactivateFriendInvite(const std::string& friendFacebookId, const std::string& gameName) {}
};

} // namespace casino
