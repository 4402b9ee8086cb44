#pragma once

#include "core/Prelude.h"

namespace casino {

/// One benefit of a subscription.
class SubscriptionEvent {
public:
    // TODO(subscriptions): not built yet; these members answer as an inactive feature would.
    enum class Type { AUTO_COLLECT, COIN_DRIP, GIFT_MULTIPLIER, FREE_SPINS, NONE };
    bool canCollect() const { return false; }
    Type type = Type::NONE;
    bool isActive() const { return false; }
    int autoCollectsRemaining = 0;
    // TODO(subscriptions): the credits that the benefit brings, never read from the server yet.
    int64_t creditReward = 0;
};

} // namespace casino
