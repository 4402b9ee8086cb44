#pragma once

#include "core/Prelude.h"
#include "features/friends/FacebookMemberCache.h"

#include <array>

namespace casino {

class FacebookMember;
class GameTimer;
class JSON;

/// The tournament of the machine being played: the server's last word on its leaders, the players around the
/// player, the pool and the time left, which the spin panel's strip shows; and the won tournament's award.
class Tournaments {
public:
    static void registerEventDelegates();
    /// Asks for the machine's tournament, at the first bet that the player may make there.
    static void getUpdatedInfo(const std::string& gameKey);
    static void processTournamentInfo(Shared<JSON> data);
    static void processTournamentWon(Shared<JSON> data);
    /// Appends one cached member for each player element, in the server's order. The members of a round that has
    /// ended come from a cache of their own, so that its scores do not overwrite the running round's.
    static void addPlayersToList(const List<Shared<JSON>>& players, List<Shared<FacebookMember>>& list,
        FacebookMemberCache& cache = cachedPlayers);
    static bool hasInfo() { return !top3Players.empty(); }
    static void resetStaticClassData();

    static inline List<Shared<FacebookMember>> top3Players;
    static inline List<Shared<FacebookMember>> myRankPlayers;
    /// The places of the first three of myRankPlayers, one for each row of the strip.
    static inline std::array<int, 3> myRanks{};
    static inline FacebookMemberCache cachedPlayers;
    static inline int playerCount = 0;
    static inline int64_t prizePool = 0;
    static inline int playerRank = 0;
    static inline Shared<GameTimer> timer;
};

} // namespace casino
