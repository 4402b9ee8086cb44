/*
 * Builds the server actions for sending an invitation, accepting one and finishing. Each confirm
 * function chooses a type and passes the ids it has to send(), while appendSpecificJSON() selects
 * the properties to write by that type.
 */
#include "features/friends/ReactivateFriendAction.h"

namespace casino {

void ReactivateFriendAction::send(const char* type, const std::string& eventID, const std::string& playerID)
{
    const auto action = makeShared<ReactivateFriendAction>(ActionPriority::HIGH, type);
    // Both ids are filled in before processPendingActions(), so they are in place should that call
    // write the action out.
    action->eventID = eventID;
    action->playerID = playerID;
    processPendingActions(true);
}

void ReactivateFriendAction::confirmSend(const std::string& eventID, const std::string& playerID)
{
    send(REACTIVATE_FRIEND_SEND, eventID, playerID);
}

void ReactivateFriendAction::confirmAccept(const std::string& eventID)
{
    // The player id stays empty, and the property table does not list it for this type.
    send(REACTIVATE_FRIEND_ACCEPTED, eventID, {});
}

void ReactivateFriendAction::confirmFinish(const std::string& eventID)
{
    send(REACTIVATE_FRIEND_FINISH, eventID, {});
}

void ReactivateFriendAction::appendSpecificJSON(std::string& builder) const
{
    // The send names the friend, not the offer's event, although it is given both.
    static const PropertyTable propertiesLookup = {{REACTIVATE_FRIEND_SEND, {PLAYER_ID}},
        {REACTIVATE_FRIEND_ACCEPTED, {EVENT_ID}}, {REACTIVATE_FRIEND_FINISH, {EVENT_ID}}};
    appendListedProperties(builder, propertiesLookup, {{EVENT_ID, eventID}, {PLAYER_ID, playerID}});
}

} // namespace casino
