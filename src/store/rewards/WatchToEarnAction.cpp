/*
 * Creates one high-priority action for each report to the server, fills in its field if it has
 * one, then asks for the pending actions to be processed.
 */
#include "store/rewards/WatchToEarnAction.h"

namespace casino {

void WatchToEarnAction::statsCall(const std::string& statType)
{
    makeShared<WatchToEarnAction>(ActionPriority::HIGH, W2E_STATS)->statType = statType;
    processPendingActions(true);
}

void WatchToEarnAction::acceptCoinGrant(const std::string& eventId)
{
    makeShared<WatchToEarnAction>(ActionPriority::HIGH, W2E_ACCEPT)->eventId = eventId;
    processPendingActions(true);
}

void WatchToEarnAction::markMotdSeen()
{
    makeShared<WatchToEarnAction>(ActionPriority::HIGH, W2E_MOTD_SEEN);
    processPendingActions(true);
}

void WatchToEarnAction::appendSpecificJSON(std::string& builder) const
{
    // W2E_MOTD_SEEN is listed with no properties because the action type alone carries the
    // message.
    static const PropertyTable propertiesLookup = {
        {W2E_STATS, {STAT_TYPE}}, {W2E_ACCEPT, {EVENT_ID}}, {W2E_MOTD_SEEN, {}}};
    // Without an event id the value offered is a JSON null.
    appendListedProperties(builder, propertiesLookup,
        {{STAT_TYPE, statType}, {EVENT_ID, eventId ? JsonValue(*eventId) : JsonValue(nullptr)}});
}

} // namespace casino
