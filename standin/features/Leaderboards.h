#pragma once

#include "standin/core/Player.h"

/// What the daily race and the tournaments share: contests of back-to-back rounds between the player and the
/// made-up friends who play.
namespace standin::Leaderboards {

/// One place on a leaderboard.
struct Entrant {
    std::string qid;
    std::string fbid;
    std::string firstName;
    std::string lastName;
    int64_t score = 0;
    bool isPlayer = false;
};

/// The length of a round: the rules' "seconds", at least one.
int64_t roundSeconds(const DataNode& rules, int64_t fallback);

/// The friends as they stand at a time of the round: each climbs evenly to its score of `finals`, which it reaches
/// as the round ends.
List<Entrant> friendsAt(World& world, const DataNode& finals, int64_t round, int64_t seconds, int64_t time);

/// The player, whose names the client knows and keeps when these are empty.
Entrant playerEntrant(Player& player, int64_t score);

} // namespace standin::Leaderboards
