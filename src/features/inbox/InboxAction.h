#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Asks the server to reveal the charm of an inbox item.
class InboxAction : public ServerAction {
public:
    static constexpr const char* HANDLE_CHARM_OUTCOME = "handle_charm_outcome";
    static constexpr const char* EVENT_ID = "event";

    using ServerAction::ServerAction;

    static void handleCharm(const std::string& eventID);

    std::string eventID;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
