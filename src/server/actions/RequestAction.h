#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Answers the requests in the inbox.
class RequestAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void acceptRequest(const std::string& eventId);
    static void acceptCredits(const std::string& eventId);
    /// Accepts a gifted charm and activates it.
    static void acceptCharm(const std::string& eventId);
    static void declineEvent(const std::string& eventId);

private:
    void appendSpecificJSON(std::string& builder) const override;
    static Shared<RequestAction> queue(const std::string& type, const std::string& eventId);

    std::string eventId;
    int activateCharm = 0;
};

} // namespace casino
