#pragma once

#include "core/Prelude.h"

namespace casino {

/// What every kind of pick can tell, so that a game can read any of them alike.
class CorePickData : public Counted {
public:
    /// Pay tables give credits at the lowest bet. This scales them to the bet that won the bonus.
    static int64_t scaledToWager(int64_t credits);

    /// Scaled to the wager.
    int64_t credits = 0;
    int64_t baseCredits = 0;
    int multiplier = 0;
    /// The bonus game that the pick leads to.
    std::string bonusGame;
    /// The pick's text as the server sent it.
    std::string pick;
    bool isGameOver = false;
    int additionalPicks = 0;
    bool isJackpot = false;
};

} // namespace casino
