#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// A tier of the rewards for friends who accepted the player's invites, and the player's invite counters.
class InviteRewards : public Counted {
public:
    explicit InviteRewards(const Shared<JSON>& item);

    static void populateAll(const List<Shared<JSON>>& items);
    static Shared<InviteRewards> find(int key);
    /// The first tier whose next tier is still ahead of the accepted invites, else the last.
    static Shared<InviteRewards> getCurrentTier();
    static void onIncentivizedInvitesUpdate(Shared<JSON> data);
    static void resetStaticClassData();

    int tier = 0;
    int inviteCount = 0;
    int nextTierInviteCount = 0;
    int creditAmount = 0;
    int vipPoints = 0;

    static inline OrderedMap<int, Shared<InviteRewards>> _all;
    static inline int acceptedInvites = 0;
    static inline int acceptedIncentiveInvites = 0;
    static inline int incentivizeClaimsAccepted = 0;
    static inline int incentivizeClaimsRemaining = 0;
    static inline int tierCount = 0;
};

} // namespace casino
