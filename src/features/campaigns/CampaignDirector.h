#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class ChallengeCampaign;
class JSON;
class RobustCampaign;
class VOZCampaign;

/// The registry of the challenge campaigns, which routes the server's events to them.
class CampaignDirector {
public:
    static constexpr const char* ROBUST_CHALLENGES = "challenge_campaigns";
    static constexpr const char* VOZ_CHALLENGES = "challenge_voz";
    static constexpr const char* GET_PROGRESS = "challenge_campaign_progress";
    static constexpr const char* OBJECTIVE_COMPLETE = "challenge_type_complete";
    static constexpr const char* CAMPAIGN_LOST = "challenge_campaign_lost";

    /// Experiment name to the name of its campaign's class.
    static const OrderedMap<std::string, std::string>& CAMPAIGN_CLASSES();

    static void populateAll(const List<Shared<JSON>>& entries);
    static Shared<ChallengeCampaign> find(const std::string& campaignName);
    static Shared<ChallengeCampaign> findWithGame(const std::string& gameKey);

    /// Makes sure that a progress update arrives, from the cache or the server. An empty id means every campaign.
    static void getProgress(const std::string& campaignID = {});
    static void invalidateCachedProgress();
    static bool isActive();
    static void addServerHandlers();
    static void removeServerHandlers();
    static void resetStaticClassData();
    /// Keeps the typed handles of the two kinds of campaign.
    static void setGlobalRef(const Shared<ChallengeCampaign>& campaign);

    static inline OrderedMap<std::string, Shared<ChallengeCampaign>> campaigns;
    static inline Shared<RobustCampaign> robust;
    static inline Shared<VOZCampaign> voz;

private:
    static void add(const JSON& entry);
    static void onProgressUpdate(Shared<JSON> event);
    static void onObjectiveComplete(Shared<JSON> event);
    static void onCampaignLost(Shared<JSON> event);
};

} // namespace casino
