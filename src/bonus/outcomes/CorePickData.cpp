/*
 * Multiplies pay-table credits by two factors from GameState: 100 credits at factors 5 and 2
 * become 1000.
 */
#include "bonus/outcomes/CorePickData.h"

#include "app/GameState.h"

namespace casino {

int64_t CorePickData::scaledToWager(int64_t credits)
{
    return credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
}

} // namespace casino
