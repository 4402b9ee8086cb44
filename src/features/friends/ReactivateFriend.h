#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Wins lapsed friends back.
class ReactivateFriend {
public:
    // TODO(friend reactivation): not built yet; these members answer as an inactive feature would.
    static void registerReactivateFriendDelegates() {}
    static bool isActive() { return false; }
    static inline Shared<JSON> offerData;
    // TODO(friend reactivation): the credits that the offer pays; none until the offer is built.
    static inline int64_t rewardAmount = 0;
};

} // namespace casino
