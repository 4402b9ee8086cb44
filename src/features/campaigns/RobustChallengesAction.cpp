/*
 * Builds the campaign's two requests to the server and sends them at once with high priority. Each
 * static method sets one id on a new action, and the property table then decides by the action's
 * type which id goes into the JSON.
 */
#include "features/campaigns/RobustChallengesAction.h"

#include "server/ActionPriority.h"

namespace casino {

RobustChallengesAction::RobustChallengesAction(ActionPriority priority, std::string type)
    : ServerAction(priority, std::move(type))
{
}

void RobustChallengesAction::getRobustChallengesProgressUpdateInfo(const std::string& campaignID)
{
    // The id must be set before the pending actions are processed, because appendSpecificJSON
    // reads it from the action.
    makeShared<RobustChallengesAction>(ActionPriority::HIGH, CHALLENGE_CAMPAIGN_UPDATE_ACTION)->campaignID = campaignID;
    processPendingActions(true);
}

void RobustChallengesAction::sendLostSeenResponse(const std::string& eventID)
{
    makeShared<RobustChallengesAction>(ActionPriority::HIGH, CHALLENGE_CAMPAIGN_LOST_SEEN_ACTION)->eventID = eventID;
    processPendingActions(true);
}

const ServerAction::PropertyTable& RobustChallengesAction::propertiesLookup()
{
    static const PropertyTable table = {
        {CHALLENGE_CAMPAIGN_UPDATE_ACTION, {EXPERIMENT}},
        {CHALLENGE_CAMPAIGN_LOST_SEEN_ACTION, {EVENT_ID}},
    };
    return table;
}

void RobustChallengesAction::appendSpecificJSON(std::string& builder) const
{
    // An unset id and an empty one are treated alike: both give an empty JsonValue.
    const bool hasCampaign = campaignID && !campaignID->empty();
    appendListedProperties(builder, propertiesLookup(),
        {{EVENT_ID, eventID}, {EXPERIMENT, hasCampaign ? JsonValue(*campaignID) : JsonValue()}});
}

} // namespace casino
