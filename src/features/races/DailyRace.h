#pragma once

#include "core/Prelude.h"
#include "features/friends/FacebookMemberCache.h"

namespace casino {

class FacebookMember;
class JSON;
class GameTimer;

/// The day-long race of a bucket of players: the server's last word on its racers, ranks and prize, which the lobby
/// shows and whose win the player claims.
class DailyRace {
public:
    static void registerEventDelegates();
    /// Asks for the race as it stands; at most one answer is waited for.
    static void getUpdatedRaceInfo();
    static void processRaceInfo(Shared<JSON> data);
    static void processRaceWinner(Shared<JSON> data);
    /// A new pool restarts the climb of the shown prize.
    static void setPrizeAmount(int64_t amount);
    /// The prize to show now, climbing towards the pool.
    static int64_t currentPrizeRollupValue();
    static void resetStaticClassData();

    /// In rank order, the leader last; empty while the race is not up.
    static inline List<Shared<FacebookMember>> racers;
    static inline FacebookMemberCache cachedRacers;
    static inline std::string currentRaceId;
    /// Written by the lobby, for its rank tooltip.
    static inline std::string lastTooltipRaceId;
    static inline int playerRank = 0;
    static inline int lastTooltipPlayerRank = 0;
    static inline Shared<FacebookMember> lastWinner;
    static inline Shared<GameTimer> raceTimer;
    static inline int64_t prizeAmount = 0;
    static inline float lastPrizeUpdateTime = 0;
    static inline float currentRollupValue = 0;
    static inline float rollupStart = 0;
    static inline float rollupDifference = 0;
    static inline bool isUp = false;
};

} // namespace casino
