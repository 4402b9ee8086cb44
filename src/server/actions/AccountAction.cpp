/*
 * Queues a high-priority request to convert an account and asks for pending actions to be
 * processed, while appendSpecificJSON supplies the user id and access token as the request's
 * properties.
 */
#include "server/actions/AccountAction.h"

namespace casino {

namespace {
constexpr const char* CONVERT_ACCOUNT = "convert_account";
}

void AccountAction::convert(const std::string& fbId, const std::string& fbAccessToken)
{
    logInfo("Converting the account to the social-network user " + fbId);
    const auto action = makeShared<AccountAction>(ActionPriority::HIGH, CONVERT_ACCOUNT);
    // Both fields are filled before processing is requested, because the JSON is built from them.
    action->fbId = fbId;
    action->fbAccessToken = fbAccessToken;
    processPendingActions(true);
}

void AccountAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{CONVERT_ACCOUNT, {"fb_id", "access_token"}}};
    appendListedProperties(builder, propertiesLookup, {{"fb_id", fbId}, {"access_token", fbAccessToken}});
}

} // namespace casino
