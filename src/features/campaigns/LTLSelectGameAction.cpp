/*
 * Queues the chosen game's key as a high-priority action and has the pending actions processed at
 * once. The property table names the fields that belong to the action, and appendSpecificJSON
 * supplies their values.
 */
#include "features/campaigns/LTLSelectGameAction.h"

#include "features/campaigns/LikelyToLapse.h"

namespace casino {

LTLSelectGameAction::LTLSelectGameAction()
    : ServerAction(ActionPriority::HIGH, LikelyToLapse::LTL_GAME_SELECT_ACTION)
{
}

void LTLSelectGameAction::send(const std::string& gameKey)
{
    // The key has to be set before the processing call.
    makeShared<LTLSelectGameAction>()->gameKey = gameKey;
    processPendingActions(true);
}

const ServerAction::PropertyTable& LTLSelectGameAction::propertiesLookup()
{
    static const PropertyTable table = {{LikelyToLapse::LTL_GAME_SELECT_ACTION, {GAME_KEY}}};
    return table;
}

void LTLSelectGameAction::appendSpecificJSON(std::string& builder) const
{
    appendListedProperties(
        builder, propertiesLookup(), {{GAME_KEY, gameKey.empty() ? JsonValue() : JsonValue(gameKey)}});
}

} // namespace casino
