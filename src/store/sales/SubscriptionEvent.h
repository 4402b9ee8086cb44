#pragma once

#include "core/Prelude.h"

namespace casino {

/// One benefit of a subscription.
class SubscriptionEvent {
public:
    // TODO(subscriptions): not built yet; these members answer as an inactive feature would.
    enum class Type { OTHER, FREE_SPINS };
    bool canCollect() const { return false; }
    Type type = Type::OTHER;
    bool isActive() const { return false; }
};

} // namespace casino
