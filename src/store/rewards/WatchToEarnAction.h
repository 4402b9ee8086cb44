#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Tells the server about the videos: their statistics, the acceptance of a grant, and that the introduction was seen.
class WatchToEarnAction : public ServerAction {
public:
    static constexpr const char* W2E_MOTD_SEEN = "w2e_motd_seen";
    static constexpr const char* W2E_STATS = "w2e_stats";
    static constexpr const char* W2E_ACCEPT = "w2e_accept_reward_grant";
    static constexpr const char* STAT_TYPE = "statType";
    static constexpr const char* EVENT_ID = "event";

    using ServerAction::ServerAction;

    static void statsCall(const std::string& statType);
    static void acceptCoinGrant(const std::string& eventId);
    static void markMotdSeen();

    std::string statType;
    std::optional<std::string> eventId;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
