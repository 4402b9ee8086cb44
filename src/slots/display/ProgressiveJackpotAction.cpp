/*
 * Creates an immediate server action for each of the two jackpot requests, and lists both kinds
 * with no properties, as neither has data of its own to send.
 */
#include "slots/display/ProgressiveJackpotAction.h"

#include "server/ActionPriority.h"

namespace casino {

void ProgressiveJackpotAction::getInfo()
{
    makeShared<ProgressiveJackpotAction>(ActionPriority::IMMEDIATE, GET_INFO);
}

void ProgressiveJackpotAction::reset()
{
    makeShared<ProgressiveJackpotAction>(ActionPriority::IMMEDIATE, RESET);
}

void ProgressiveJackpotAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{GET_INFO, {}}, {RESET, {}}};
    appendListedProperties(builder, propertiesLookup, {});
}

} // namespace casino
