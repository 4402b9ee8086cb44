#pragma once

#include "core/Prelude.h"
#include "store/sales/SubscriptionEvent.h"

namespace casino {

class SubscriptionEvent;
class JSON;

/// The player's subscription.
class SubscriptionManager {
public:
    // TODO(subscriptions): keep the state. Until then these members answer as an inactive feature would.
    static void setSubscriptionState(const Shared<JSON>& data) {}
    static void processAutoclaimOutcome(const Shared<JSON>& data) {}
    static bool isUserSubscriptionActive() { return false; }
    static inline List<Shared<SubscriptionEvent>> eventDict;
    static Shared<SubscriptionEvent> getEventByType(SubscriptionEvent::Type type) { return nullptr; }
};

} // namespace casino
