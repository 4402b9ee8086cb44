#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;
class PurchasablePackage;

/// The rainy-day fund: a jar of credits that the server fills as the player plays, and that the player can buy out
/// whole for the price of one package. The server decides how it fills and what it pays; this keeps what it said last.
class RainyDay {
public:
    /// Set when the server's deals place the player in the fund's audience.
    static inline bool isInBraqPersona = false;
    static inline int64_t credits = 0;
    /// Kept as the server sends it; nothing shows it.
    static inline int64_t maxCredits = 0;
    /// What buys the fund; null while the server names no package that the store has.
    static inline Shared<PurchasablePackage> package;
    /// The former price, shown struck out.
    static inline Shared<PurchasablePackage> oldPackage;

    static bool isActive();
    static bool shouldShow();
    static void registerEventDelegates();
    static void processData(Shared<JSON> data);
    static void resetStaticClassData();

    /// What buying the fund would pay now: during the event its share more, under the experiment the player's VIP
    /// bonus more, otherwise the fund itself.
    static int64_t offeredCredits();
    /// The fund with the player's VIP purchase bonus.
    static int64_t vipRaisedCredits();
    /// amount × (100 + percent) / 100, truncated toward zero as the server does.
    static int64_t raisedBy(int64_t amount, int percent);
};

} // namespace casino
