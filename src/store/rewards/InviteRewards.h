#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The rewards for inviting friends.
class InviteRewards {
public:
    // TODO(rewards): give the rewards. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    static inline int acceptedInvites = 0;
    static inline int acceptedIncentiveInvites = 0;
    static inline int incentivizeClaimsAccepted = 0;
    static inline int incentivizeClaimsRemaining = 0;
    // TODO(rewards): the tier of the invite rewards that applies now, and its credits.
    static Shared<InviteRewards> getCurrentTier() { return nullptr; }
    int creditAmount = 0;
};

} // namespace casino
