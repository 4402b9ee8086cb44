#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>

namespace sdk {
class IFacebookFeedStream;
struct FacebookGraphResult;
} // namespace sdk

namespace casino {

/// Publishes what the player chooses to share to the player's own timeline: stories of the app's actions on its
/// object pages, and plain feed links. Only players logged in through the network post anything.
class FacebookFeed {
public:
    using Properties = OrderedMap<std::string, std::string>;
    using GraphCallback = std::function<void(const sdk::FacebookGraphResult&)>;

    /// The session's token when the player is logged in through the network with one; otherwise none.
    static std::optional<std::string> accessToken();

    static void postBigWin(const std::string& gameKey, int64_t winAmount, int64_t betAmount,
        const std::string& vipLevelName, const std::string& userMessage);
    static void postPlayBonus(const std::string& bonusGameKeyName, int64_t winAmount);
    static void postWinJackpot(const std::string& progressiveKey, int64_t winAmount, const std::string& userMessage);
    static void postGameUnlocked(const std::string& gameKey, const std::string& userMessage);
    static void postQuestProgress(const std::string& userMessage);
    static void postPTRProgress();
    static void postPTRWin();
    static void postReactivateFriendInvite(const std::string& facebookID, const std::string& favoriteGameKey);
    static void postPlayerLoveWeekShare(const std::string& link);
    // Kept for callers to come: neither story is posted yet.
    static void postEarnLevel(bool explicitPost, int level, int64_t totalCredits, const std::string& vipLevelName);
    static void postChallenge(const std::string& action, const std::string& bonusGameKeyName,
        const std::string& fbIdOpponent, int64_t winAmount, int64_t myScore, int64_t opponentScore,
        const std::string& userMessage);

    static void postFeed(const std::string& link, const std::string& linkName = {}, const std::string& linkCaption = {},
        const std::string& linkDescription = {}, const std::string& picture = {}, const std::string& mediaSource = {});
    static void postOGStory(const std::string& endpoint, const GraphCallback& onComplete, Properties arguments);
    static void onCompleteHandler(const sdk::FacebookGraphResult& results);
    /// The stream belongs to the SDK's packages, which a new engine builds afresh.
    static void forgetFeedStream();

private:
    static void postStory(
        const std::string& action, const std::string& objectName, const std::string& objectAddress, Properties further);
    /// The active quest's key, or none when no quest runs.
    static std::optional<std::string> activeQuestKey();

    static inline std::shared_ptr<sdk::IFacebookFeedStream> feedStream;
};

} // namespace casino
