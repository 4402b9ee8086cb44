/*
 * Sends one of two reward requests to the game server without waiting for the next regular batch.
 * Both public calls go through sendAtOnce() and differ only in action type and reply event.
 */
#include "services/notifications/IncentivizedPushNotificationAction.h"

#include "server/Server.h"

namespace casino {

namespace {

void sendAtOnce(const char* type, const char* replyEvent, Delegate<void(Shared<JSON>)> callback)
{
    // The delegate is registered before the pending actions are processed, so that it is in place
    // when the reply comes.
    makeShared<IncentivizedPushNotificationAction>(ActionPriority::IMMEDIATE, type);
    Server::registerEventDelegate(replyEvent, std::move(callback));
    ServerAction::processPendingActions(true);
}

} // namespace

void IncentivizedPushNotificationAction::getEligibility(Delegate<void(Shared<JSON>)> callback)
{
    sendAtOnce(GET_INCENTIVE_ELIGIBILITY, "pn_incentive", std::move(callback));
}

void IncentivizedPushNotificationAction::grantIncentive(Delegate<void(Shared<JSON>)> callback)
{
    sendAtOnce(GRANT_INCENTIVE, "on_incentive_grant", std::move(callback));
}

void IncentivizedPushNotificationAction::appendSpecificJSON(std::string& builder) const
{
    // Both types list no properties, so neither request carries extra fields.
    static const PropertyTable propertiesLookup = {{GET_INCENTIVE_ELIGIBILITY, {}}, {GRANT_INCENTIVE, {}}};
    appendListedProperties(builder, propertiesLookup, {});
}

} // namespace casino
