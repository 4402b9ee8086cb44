#include "core/data/ServerLink.h"

#include "platform/base/Value.h"
#include "server/Server.h"
#include "server/actions/CustomPlayerDataAction.h"
#include "server/actions/PlayerAction.h"

namespace casino {

namespace {

[[maybe_unused]] const bool answersServerLink = [] {
    ServerLink::creditsOf = [] { return Server::shouldHaveCredits; };
    ServerLink::logInfoOf = [](const std::string& name, const std::string& message, const std::string& reason) {
        Server::sendLogInfo(name, message, {{"reason", reason}});
    };
    ServerLink::storeCustomFieldOf = &CustomPlayerDataAction::setCustomPlayerField;
    ServerLink::refreshFieldsOf = &PlayerAction::refreshData;
    ServerLink::refreshArrivedOf = [] { Server::unregisterEventDelegate("refresh_data", false); };
    return true;
}();

} // namespace

} // namespace casino
