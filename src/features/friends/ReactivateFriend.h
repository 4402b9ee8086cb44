#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Wins a lapsed friend back: the server's offer to the player, and its events for both friends.
class ReactivateFriend {
public:
    static constexpr const char* CAROUSEL_ACTION = "reactivate_friend_sender_offer";
    static constexpr const char* REACTIVATE_FRIEND_OFFER = "reactivate_friend_offer";
    static constexpr const char* REACTIVATE_FRIEND_INVITED = "reactivate_friend_invited";
    static constexpr const char* REACTIVATE_FRIEND_SUCCESSFUL = "reactivate_friend_successful";

    static void registerReactivateFriendDelegates();
    static void processOfferEventData(Shared<JSON> response);
    static void processInvitedEventData(Shared<JSON> response);
    static void processSuccessfulEventData(Shared<JSON> response);
    static bool isActive() { return static_cast<bool>(offerData); }
    static void loadAudio();
    static void resetStaticClassData();

    /// The offer last taken up, until it is collected.
    static inline Shared<JSON> offerData;
    /// What the player earns when the friend comes back.
    static inline int64_t rewardAmount = 0;
};

} // namespace casino
