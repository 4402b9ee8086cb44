#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Requests about the VIP program's linked player network.
class NetworkAction : public ServerAction {
public:
    /// The member of the state event, and two of its values.
    static constexpr const char* NETWORK_STATE = "network_state";
    static constexpr const char* CONNECTED = "connected";
    static constexpr const char* PENDING = "pending";

    using ServerAction::ServerAction;

    static void getNetworkState(EventDelegate callback);
    static void connectNetwork(const std::string& email, EventDelegate callback);
    static void disconnectNetwork(EventDelegate callback);
    static void networkResendAuthorization(EventDelegate callback);
    static void cancelPendingNetwork(EventDelegate callback);
    static void getVipStatus();
    static void getVipLevel(EventDelegate callback);
    static void setVipLevel(int level);
    static void acceptIncentiveCredits(const std::string& eventId);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string email;
    std::string level;
    std::string eventId;
};

} // namespace casino
