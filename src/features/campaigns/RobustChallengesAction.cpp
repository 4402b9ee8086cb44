#include "features/campaigns/RobustChallengesAction.h"

#include "server/ActionPriority.h"

namespace casino {

void RobustChallengesAction::getRobustChallengesProgressUpdateInfo(const std::string& campaignID)
{
    makeShared<RobustChallengesAction>(ActionPriority::HIGH, "challenge_campaign_progress")->campaignID = campaignID;
    processPendingActions(true);
}

void RobustChallengesAction::appendSpecificJSON(std::string& builder) const
{
    if (!campaignID.empty())
        appendPropertyJSON(builder, "experiment", campaignID);
}

} // namespace casino
