/*
 * Queues a high-priority report of the game being entered and asks at once for pending actions to
 * be processed.
 */
#include "server/actions/EnterGameAction.h"

namespace casino {

namespace {
constexpr const char* ENTER_GAME = "enter_game";
}

void EnterGameAction::gameLaunched(const std::string& gameId)
{
    // The game id is in place before processing is requested on the next line.
    makeShared<EnterGameAction>(ActionPriority::HIGH, ENTER_GAME)->game = gameId;
    processPendingActions(true);
}

void EnterGameAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{ENTER_GAME, {"game"}}};
    appendListedProperties(builder, propertiesLookup, {{"game", game}});
}

} // namespace casino
