#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"

namespace casino {

class GameTimerRange;
class JSON;

/// One benefit of a subscription, as the server last described it.
class SubscriptionEvent : public Counted {
public:
    /// On the wire each kind is its name in lower case.
    enum class Type { AUTO_COLLECT, COIN_DRIP, GIFT_MULTIPLIER, FREE_SPINS, NONE };

    static constexpr const char* AUTO_COLLECT_CLAIM_SOUND = "SubscriptionsPostSubActivateAutoCollect";
    static constexpr const char* COIN_DRIP_CLAIM_SOUND = "SubscriptionsPostSubActivateDailyBoost";
    static constexpr const char* GIFT_MULTI_CLAIM_SOUND = "SubscriptionsPostSubActivate2xCoinGifts";

    explicit SubscriptionEvent(const Shared<JSON>& eventInfo);

    /// Reads the benefit again, in place, and applies what an active benefit changes on the client.
    void init(const Shared<JSON>& eventInfo);

    static Type parseType(const Shared<JSON>& eventInfo);
    static std::string wireName(Type type);

    bool canCollect() const;
    bool hasAutoCollectsRemaining() const;
    /// The subscription ends before this benefit's window opens.
    bool shouldShowRenewNow() const;
    bool isActive() const { return active; }

    void claimItem();
    void onClaimItem(Shared<JSON> data);
    void outcomeCallback(Shared<JSON> data);

    Shared<GameTimerRange> timer;
    Type type = Type::NONE;
    bool active = false;
    int64_t creditReward = 0;
    std::string gameKey;
    int freespinGiftsRemaining = 0;
    int creditGiftsRemaining = 0;
    /// Kept as the server sends it; nothing on the client reads it.
    int spinMulti = 0;
    int creditMulti = 0;
    int64_t totalCreditsAwarded = 0;
    int numAutoCollectsUsed = 0;
    int maxNumAutoCollects = 0;
    int baseCreditGiftsRemaining = 0;
    int baseFreespinGiftsRemaining = 0;
    bool isAwaitingClaim = false;
};

ENUM_NAMES(SubscriptionEvent::Type, AUTO_COLLECT, COIN_DRIP, GIFT_MULTIPLIER, FREE_SPINS, NONE);

} // namespace casino
