/*
 * Builds the themed lobby's requests to the server, where the game key decides whether a request
 * names one game or the whole feature.
 */
#include "features/campaigns/VOZAction.h"

#include "server/ActionPriority.h"

namespace casino {

void VOZAction::queue(const char* type, const std::string& gameKey)
{
    makeShared<VOZAction>(ActionPriority::HIGH, type)->gameKey = gameKey;
}

void VOZAction::getUpdate(const std::string& gameKey)
{
    queue(UPDATE, gameKey);
}

void VOZAction::getUpdate()
{
    queue(UPDATE, "");
}

void VOZAction::forceComplete(const std::string& gameKey)
{
    queue(DEBUG_COMPLETE, gameKey);
}

void VOZAction::forceComplete()
{
    queue(DEBUG_COMPLETE, "all");
}

void VOZAction::appendSpecificJSON(std::string& builder) const
{
    // An empty key means the whole feature. The "all" from forceComplete() is not empty, so it is
    // sent as a game.
    if (gameKey.empty())
        appendPropertyJSON(builder, FEATURE, std::string("land_of_oz"));
    else
        appendPropertyJSON(builder, GAME, gameKey);
}

} // namespace casino
