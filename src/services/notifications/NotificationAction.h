#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

#include <functional>

namespace casino {

class SocialMember;

/// Asks the game server which friends may get a push, and sends the pushes about coins, spins, jackpots and challenges.
class NotificationAction : public ServerAction {
public:
    using NotificationCanSendCallback = std::function<void(List<Shared<SocialMember>>)>;

    static constexpr const char* NOTIF_CAN_SEND = "notif_can_send";
    static constexpr const char* CAN_SEND_NOTIF = "can_send_notifs";
    static constexpr const char* QIDS = "qids";

    using ServerAction::ServerAction;

    /// Nothing is asked, and the callback never runs, while the device is not registered for pushes.
    static void notificationCanSend(const std::string& qid, NotificationCanSendCallback callback);
    static void notificationCanSend(const List<std::string>& qids, NotificationCanSendCallback callback);

    static void sendJackpotNotifications(const std::string& gameName);
    static void sendStartPlayingNotifications(const std::string& gameName);
    static void sendCompletedChallenge(const Shared<SocialMember>& challenger);
    static void sendSpins(const List<Shared<SocialMember>>& friends);
    static void sendChallenges(const List<Shared<SocialMember>>& friends, const std::string& game);
    static void sendCoins(const List<Shared<SocialMember>>& friends);

    static void resetStaticClassData();

    List<std::string> qids;

protected:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
