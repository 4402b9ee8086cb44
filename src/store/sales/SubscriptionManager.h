#pragma once

#include "store/sales/SubscriptionEvent.h"

#include "core/Prelude.h"
#include "store/sales/SubscriptionEvent.h"

namespace casino {

class GameTimerRange;
class Dict;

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
    static Shared<SubscriptionEvent> findEvent(SubscriptionEvent::Type type) { return nullptr; }
    static void setupAutoClaim(Shared<Dict> args = nullptr, Shared<GameTimerRange> parentTimer = nullptr) {}
    static inline Shared<GameTimerRange> autoCollectTimer;
    static bool isLapsingSoon() { return false; }
    static bool hasLapsedRecently() { return false; }
    static bool isSubscriber() { return false; }
    // TODO(subscriptions): the key of the package that the subscription sells, never read from the server yet.
    static inline std::string subscriptionCoinPackage;
    // TODO(subscriptions): whether the inbox's gift-multiplier animation waits to be shown.
    static inline bool inboxAnimationQueued = false;
};

} // namespace casino
