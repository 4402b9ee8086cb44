#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// What each payout of the timed bonuses pays, by payout id, as the global data lists it.
class TimerCredits : public Counted {
public:
    TimerCredits(std::string vipLevel, const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& timers);
    static Shared<TimerCredits> find(const std::string& id);
    static void resetStaticClassData();

    std::string id;
    int credits = 0;
    std::string bonusGame;
    std::string vipLevel;

    static inline OrderedMap<std::string, Shared<TimerCredits>> _all;
};

} // namespace casino
