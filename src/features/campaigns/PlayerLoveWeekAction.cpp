/*
 * Sends the love week's three requests to the server. Each static method makes an action of one
 * type at HIGH priority and then calls processPendingActions(true). When an action is written out,
 * its listed properties come from one table shared by the whole class, which is built on first use
 * and emptied by a reset.
 */
#include "features/campaigns/PlayerLoveWeekAction.h"

#include "features/campaigns/PlayerLoveWeek.h"
#include "platform/base/Log.h"
#include "server/ActionPriority.h"
#include "server/Server.h"

namespace casino {

REGISTER_RESET(PlayerLoveWeekAction);

PlayerLoveWeekAction::PlayerLoveWeekAction(ActionPriority priority, std::string type)
    : ServerAction(priority, std::move(type))
{
}

void PlayerLoveWeekAction::getPlayerLoveWeekData()
{
    makeShared<PlayerLoveWeekAction>(ActionPriority::HIGH, GET_PLAYER_LOVE_WEEK_DATA);
    processPendingActions(true);
}

void PlayerLoveWeekAction::getPlayerLoveWeekUploadUrl()
{
    logInfo("PlayerLoveWeekAction -- getPlayerLoveWeekUploadUrl -- registering callback and sending up action.");
    // Registered before the action goes up, so that the reply cannot arrive with no callback
    // waiting for it.
    Server::registerEventDelegate(PlayerLoveWeek::UPLOAD_URL_EVENT, &PlayerLoveWeek::uploadUrlCallback, false);
    makeShared<PlayerLoveWeekAction>(ActionPriority::HIGH, GET_PLAYER_LOVE_WEEK_UPLOAD_URL);
    processPendingActions(true);
}

void PlayerLoveWeekAction::incrementShareCount()
{
    makeShared<PlayerLoveWeekAction>(ActionPriority::HIGH, PLAYER_LOVE_WEEK_INCREMENT_SHARE_COUNT);
    processPendingActions(true);
}

const ServerAction::PropertyTable& PlayerLoveWeekAction::propertiesLookup()
{
    if (!properties) {
        properties = PropertyTable{
            {GET_PLAYER_LOVE_WEEK_DATA, {}},
            {GET_PLAYER_LOVE_WEEK_UPLOAD_URL, {}},
            {PLAYER_LOVE_WEEK_INCREMENT_SHARE_COUNT, {}},
        };
    }
    return *properties;
}

void PlayerLoveWeekAction::resetStaticClassData()
{
    // Destroys the table itself, so a reference taken from propertiesLookup() must not be kept
    // across a reset. The next lookup builds it again.
    properties.reset();
}

void PlayerLoveWeekAction::appendSpecificJSON(std::string& builder) const
{
    appendListedProperties(builder, propertiesLookup(), {});
}

} // namespace casino
