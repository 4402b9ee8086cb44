#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// One of the global data's daily timers, with the extra coins that it pays by streak day and player level.
class GlobalTimer {
public:
    explicit GlobalTimer(const Shared<JSON>& timer);

    static void populateAll(const List<Shared<JSON>>& timers);
    static Shared<GlobalTimer> find(const std::string& keyName);
    /// The extra coins of that day for the highest level bracket that the player has reached, or -1.
    static int64_t findPayout(const std::string& timerKey, int level, int day);
    static int extraCoinComparator(const Shared<JSON>& a, const Shared<JSON>& b);
    static void resetStaticClassData();

    std::string keyName;
    List<Shared<JSON>> vipLevels;
    List<Shared<JSON>> multipliers;
    List<Shared<JSON>> rewards;
    List<Shared<JSON>> extraCoins;
};

} // namespace casino
