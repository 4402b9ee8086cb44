#pragma once

#include "standin/core/Dice.h"

namespace standin {

class Generator;

/// One paid spin with all that follows from it.
struct Round {
    enum class Aim { Any, Loss, Win, BigWin };

    bool isForced(const Generator& generator) const { return forced.contains(&generator); }
    /// Notes that the generator has had its turn, which also meets any order to force it.
    void markPlayed(const Generator& generator);

    Dice& dice;
    /// What the player's account keeps for this machine from one round to the next.
    DataNode& memory;
    /// The spin action, for the generators that read more of it.
    DataNode action;
    int64_t betMultiplier = 1;

    /// Set when anything is forced. The paid spin then brings nothing else by chance.
    bool isSteered = false;
    Aim aim = Aim::Any;
    List<const Generator*> forced;
    List<int> forcedStops;

    /// The names of the generators that have played, each once.
    List<std::string> played;
};

} // namespace standin
