#pragma once

#include "standin/core/Player.h"
#include "standin/slots/Simulation.h"

namespace standin {

/// A player of the top level who plays one machine at one bet through the server's own spin handler, with every prize
/// that a spin's reply brings paid as the client would take it: the reels and their bonuses, the free-spins game that
/// an offer's player picks, the progressive jackpots, and the mystery gift or big slice once its summary is seen. What
/// a spin returned is what its balance gained, with the bet, so that nothing that the server pays beside the reels is
/// left out.
class WholeSpins {
public:
    /// With `raised`, the player runs the mystery gifts' chance charm, and the big slice's storm runs, for the whole
    /// run. The world's
    /// dice are seeded anew by the machine, the bet, `raised` and `seed`, so that the spins of two bets are samples of
    /// their own and every run of the same spins measures the same.
    WholeSpins(World& world, const std::string& machineKey, int64_t wager, bool raised = false, uint64_t seed = 0);

    /// Plays so many more spins.
    Simulation play(int spins);

private:
    void playOne(Simulation& measured, double& squares);
    void pay(const List<DataNode>& events, std::map<std::string, int64_t>& paidBy);

    World& world;
    Player player;
    std::string key;
    int64_t wager = 0;
};

} // namespace standin
