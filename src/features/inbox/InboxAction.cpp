/*
 * Creates the request that reveals a charm, and lists the event ID as the property its JSON
 * carries for that action.
 */
#include "features/inbox/InboxAction.h"

namespace casino {

void InboxAction::handleCharm(const std::string& eventID)
{
    makeShared<InboxAction>(ActionPriority::HIGH, HANDLE_CHARM_OUTCOME)->eventID = eventID;
}

void InboxAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{HANDLE_CHARM_OUTCOME, {EVENT_ID}}};
    appendListedProperties(builder, propertiesLookup, {{EVENT_ID, eventID}});
}

} // namespace casino
