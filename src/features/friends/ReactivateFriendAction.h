#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Tells the server that the player invited a lapsed friend back, or collected a reward of winning one back.
class ReactivateFriendAction : public ServerAction {
public:
    static constexpr const char* REACTIVATE_FRIEND_SEND = "reactivate_friend_send";
    static constexpr const char* REACTIVATE_FRIEND_ACCEPTED = "reactivate_friend_accepted";
    static constexpr const char* REACTIVATE_FRIEND_FINISH = "reactivate_friend_finish";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* PLAYER_ID = "player_id";

    using ServerAction::ServerAction;

    static void confirmSend(const std::string& eventID, const std::string& playerID);
    static void confirmAccept(const std::string& eventID);
    static void confirmFinish(const std::string& eventID);
    /// The table of properties outlasts a game reset.
    static void resetStaticClassData() {}

    std::string eventID;
    std::string playerID;

private:
    static void send(const char* type, const std::string& eventID, const std::string& playerID);
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
