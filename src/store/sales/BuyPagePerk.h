#pragma once

#include "core/Prelude.h"

namespace casino {

class BuffDef;
class GameTimerRange;

/// The timed event in which a package of the buy page can bring a perk, a buff that the purchase carries.
class BuyPagePerk {
public:
    /// Opens the event's window from the experiment, once loading has finished.
    static void init();
    static bool isActive();
    static int64_t timeRemaining();
    /// The perk buffs that the buy page's packages name, in their order.
    static List<std::string> findPerkBuffDefKeyNames();
    /// Whether the player's active buff is the perk now.
    static bool isInUse();
    /// Whether buying the perk would beat the buff of its kind that the player has.
    static bool isActiveAndBest();
    static void registerPerkDeactiveDelegate();
    static void onDeactivateDelegate(Shared<BuffDef> buffDef);
    static void resetStaticClassData();

    static inline Shared<GameTimerRange> timerRange;
};

} // namespace casino
