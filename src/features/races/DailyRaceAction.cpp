/*
 * Builds the race's two server requests; a table lists which properties go out with each type.
 */
#include "features/races/DailyRaceAction.h"

#include "server/ActionPriority.h"

namespace casino {

DailyRaceAction::DailyRaceAction(ActionPriority priority, std::string type)
    : ServerAction(priority, std::move(type))
{
}

void DailyRaceAction::getRaceInfo()
{
    makeShared<DailyRaceAction>(ActionPriority::HIGH, DAILY_RACE_UPDATE);
}

void DailyRaceAction::claimWin(const std::string& eventID)
{
    // The event id is set after construction, so it must be in place before the request's JSON is
    // built.
    makeShared<DailyRaceAction>(ActionPriority::HIGH, DAILY_RACE_CLAIM_WIN)->eventID = eventID;
}

const ServerAction::PropertyTable& DailyRaceAction::propertiesLookup()
{
    // An update sends no properties of its own; a claim sends the event id.
    static const PropertyTable table = {
        {DAILY_RACE_UPDATE, {}},
        {DAILY_RACE_CLAIM_WIN, {EVENT_ID}},
    };
    return table;
}

void DailyRaceAction::appendSpecificJSON(std::string& builder) const
{
    appendListedProperties(builder, propertiesLookup(), {{EVENT_ID, eventID}});
}

} // namespace casino
