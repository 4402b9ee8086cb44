/*
 * Forwards the core layer's calls to Server and to the player actions, so core code can reach them
 * through its own header alone.
 */
#include "core/data/ServerLink.h"

#include "platform/base/Value.h"
#include "server/Server.h"
#include "server/actions/CustomPlayerDataAction.h"
#include "server/actions/PlayerAction.h"

namespace casino {

int64_t ServerLink::credits()
{
    return Server::shouldHaveCredits;
}

void ServerLink::logInfo(const std::string& name, const std::string& message, const std::string& reason)
{
    Server::sendLogInfo(name, message, {{"reason", reason}});
}

void ServerLink::storeCustomField(const std::string& name, const Value& value)
{
    CustomPlayerDataAction::setCustomPlayerField(name, value);
}

void ServerLink::refreshFields(const List<std::string>& fields)
{
    PlayerAction::refreshData(fields);
}

void ServerLink::refreshArrived()
{
    // With false, a persistent callback for this type stays registered.
    Server::unregisterEventDelegate("refresh_data", false);
}

} // namespace casino
