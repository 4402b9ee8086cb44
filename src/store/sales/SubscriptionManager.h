#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "store/sales/SubscriptionEvent.h"

namespace casino {

class Dict;
class GameTimerRange;
class JSON;

/// The player's subscription and its benefits. The server decides all of it; this keeps the last word it sent.
class SubscriptionManager {
public:
    static constexpr int SECONDS_PER_DAY = 86'400;
    static constexpr int DEFAULT_LAPSE_DAYS = 5;

    static void setSubscriptionState(const Shared<JSON>& data);
    static void onGetSubscriptionStatus(Shared<JSON> response);
    /// Logs when the player has no benefit of the kind.
    static Shared<SubscriptionEvent> getEventByType(SubscriptionEvent::Type type);
    /// The same, for callers that ask every frame and expect none.
    static Shared<SubscriptionEvent> findEvent(SubscriptionEvent::Type type);

    static bool isSubscriber() { return subscriber; }
    static bool isUserSubscriptionActive();
    static bool isLapsingSoon();
    static bool hasLapsedRecently();

    static void setupAutoClaim(Shared<Dict> args = nullptr, Shared<GameTimerRange> parentTimer = nullptr);
    static void onAutoClaimBonus(Shared<Dict> args = nullptr, Shared<GameTimerRange> parentTimer = nullptr);
    static void processAutoclaimOutcome(const Shared<JSON>& data);
    static void getSubscriptionStatus(Shared<Dict> args = nullptr, Shared<GameTimerRange> parentTimer = nullptr);
    static void endSubscriptionNow(Shared<Dict> args = nullptr, Shared<GameTimerRange> parentTimer = nullptr);
    /// For testers: the subscription ends this many days from now.
    static void setEndDay(int day);

    /// Drops all of it, as when the app quits.
    static void forget();

    static void playPostSignupFTUE();
    static void onHideShroud();
    static Routine revealEventCenterButton();

    static inline bool inboxAnimationQueued = false;
    static inline Shared<GameTimerRange> autoCollectTimer;
    static inline int lapseSoonThreshold = DEFAULT_LAPSE_DAYS;
    static inline int lapseRecentThreshold = DEFAULT_LAPSE_DAYS;
    static inline bool wasEverSubscriber = false;
    static inline OrderedMap<SubscriptionEvent::Type, Shared<SubscriptionEvent>> eventDict;
    static inline std::string subscriptionCoinPackage;
    static inline Shared<GameTimerRange> subscriptionTime;
    static inline int subscriptionEndTimeStamp = 0;

private:
    static void notifyBenefitsChanged();

    static inline bool subscriber = false;
};

} // namespace casino
