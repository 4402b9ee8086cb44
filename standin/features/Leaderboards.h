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

/// A contest of back-to-back rounds, ruled by `settings.<feature>`, which also names the player's state of it.
struct Contest {
    const char* feature;
    /// The length of a round where the rules give no "seconds".
    int64_t defaultSeconds;

    const DataNode& rules(const World& world) const;
    bool isEnabled(const Player& player) const;
    /// The length of a round: the rules' "seconds", at least one.
    int64_t roundSeconds(const World& world) const;
    int64_t roundAt(const World& world, int64_t time) const;
    /// The pool of a round: the rules' "prize_base" and their "prize_percent" of all the scores.
    int64_t poolOf(const World& world, int64_t scores) const;
};

/// The friends as they stand at a time of the round: each climbs evenly to its score of `finals`, which it reaches
/// as the round ends.
List<Entrant> friendsAt(World& world, const DataNode& finals, int64_t round, int64_t seconds, int64_t time);

/// The player's stake in a round: the average bet of its `spins`, which bet `wagered` in all, or `unspun` (at least
/// one) before the first.
int64_t stakeOf(int64_t wagered, int64_t spins, int64_t unspun);

/// The rivals' scores at a round's end. They play at the player's stake: each ends on so many of its bets, the rules'
/// `betsKey`, so that a place is as hard to take at the smallest bet as at the largest. Where the rules give
/// `scoresKey`, those fixed scores are the finals instead.
DataNode rivalFinals(const DataNode& rules, const char* scoresKey, const char* betsKey, int64_t stake);

/// The player, whose names the client knows and keeps when these are empty.
Entrant playerEntrant(Player& player, int64_t score);

} // namespace standin::Leaderboards
