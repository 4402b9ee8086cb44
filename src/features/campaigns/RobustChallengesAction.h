#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// A campaign's request to the server: its progress, or word that the player has seen it lost.
class RobustChallengesAction : public ServerAction {
public:
    static constexpr const char* CHALLENGE_CAMPAIGN_UPDATE_ACTION = "challenge_campaign_progress";
    static constexpr const char* CHALLENGE_CAMPAIGN_LOST_SEEN_ACTION = "challenge_campaign_lost_seen";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* EXPERIMENT = "experiment";

    RobustChallengesAction(ActionPriority priority, std::string type);

    /// An empty id asks for every campaign.
    static void getRobustChallengesProgressUpdateInfo(const std::string& campaignID);
    static void sendLostSeenResponse(const std::string& eventID);

    static const PropertyTable& propertiesLookup();

    std::string eventID;
    /// The experiment goes out only when this is set and not empty.
    std::optional<std::string> campaignID;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
