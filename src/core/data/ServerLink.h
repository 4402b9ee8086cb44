#pragma once

#include "core/Prelude.h"

namespace platform {
class Value;
}

namespace casino {

/// The few calls that core's data holders make to the game server. The server's floor defines these
/// (server/ServerLink.cpp), so a program without it does not link.
struct ServerLink {
    /// Server::shouldHaveCredits: the balance that the server last gave, or -1 while none is known.
    static int64_t credits();
    /// Server::sendLogInfo with the reason as its one field.
    static void logInfo(const std::string& name, const std::string& message, const std::string& reason);
    /// CustomPlayerDataAction::setCustomPlayerField.
    static void storeCustomField(const std::string& name, const Value& value);
    /// PlayerAction::refreshData: asks for the fields again, and the reply's "refresh_data" event brings them.
    static void refreshFields(const List<std::string>& fields);
    /// The reply has come: stops listening for "refresh_data".
    static void refreshArrived();
};

} // namespace casino
