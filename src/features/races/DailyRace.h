#pragma once

#include "core/Prelude.h"
#include "features/friends/FacebookMemberCache.h"

namespace casino {

class FacebookMember;
class JSON;
class GameTimer;

/// The daily race.
class DailyRace {
public:
    // TODO(races): not built yet; these members answer as an inactive feature would.
    static void getUpdatedRaceInfo() {}
    static void registerEventDelegates() {}
    static inline int currentRaceId = 0;
    static inline int playerRank = 0;
    static inline int lastTooltipRaceId = 0;
    static inline int lastTooltipPlayerRank = 0;
    // TODO(races): the race's players, its winner, its timer and its prize.
    static inline List<Shared<FacebookMember>> racers;
    static inline FacebookMemberCache cachedRacers;
    static inline Shared<FacebookMember> lastWinner;
    static inline Shared<GameTimer> raceTimer;
    static inline bool isUp = false;
    static int64_t currentPrizeRollupValue() { return 0; }
    // TODO(feature): show the race's winner and pay the prize; until then nothing shows.
    static void processRaceWinner(const Shared<JSON>& data) {}
};

} // namespace casino
