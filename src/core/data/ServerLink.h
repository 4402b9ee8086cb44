#pragma once

#include "core/Prelude.h"

namespace platform {
class Value;
}

namespace casino {

/// The few calls that core's data holders make to the game server. The server's floor answers these as the program
/// starts (server/ServerLink.cpp); unanswered, nothing is sent and no balance is known.
struct ServerLink {
    static inline int64_t (*creditsOf)() = nullptr;
    static inline void (*logInfoOf)(
        const std::string& name, const std::string& message, const std::string& reason) = nullptr;
    static inline void (*storeCustomFieldOf)(const std::string& name, const Value& value) = nullptr;
    static inline void (*refreshFieldsOf)(const List<std::string>& fields) = nullptr;
    static inline void (*refreshArrivedOf)() = nullptr;

    /// Server::shouldHaveCredits: the balance that the server last gave, or -1 while none is known.
    static int64_t credits() { return creditsOf ? creditsOf() : -1; }
    /// Server::sendLogInfo with the reason as its one field.
    static void logInfo(const std::string& name, const std::string& message, const std::string& reason)
    {
        if (logInfoOf)
            logInfoOf(name, message, reason);
    }
    /// CustomPlayerDataAction::setCustomPlayerField.
    static void storeCustomField(const std::string& name, const Value& value)
    {
        if (storeCustomFieldOf)
            storeCustomFieldOf(name, value);
    }
    /// PlayerAction::refreshData: asks for the fields again, and the reply's "refresh_data" event brings them.
    static void refreshFields(const List<std::string>& fields)
    {
        if (refreshFieldsOf)
            refreshFieldsOf(fields);
    }
    /// The reply has come: stops listening for "refresh_data".
    static void refreshArrived()
    {
        if (refreshArrivedOf)
            refreshArrivedOf();
    }
};

} // namespace casino
