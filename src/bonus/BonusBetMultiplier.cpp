/*
 * Works the multiplier out afresh on every call and stores nothing, so the result changes once
 * bonusGameEnded clears the override.
 */
#include "bonus/BonusBetMultiplier.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

int64_t BonusBetMultiplier::current()
{
    const auto manager = BonusGameManager::instance();
    // Only -1 means no override; an override of 0 is returned as it is.
    if (manager && manager->betMultiplierOverride != -1)
        return manager->betMultiplierOverride;

    const auto game = ReelGame::activeGame();
    if (GameState::giftedBonus() && game && game->slotGameData)
        return game->slotGameData->giftBetMultiplier;

    const auto baseGame = SlotBaseGame::instance();
    return baseGame ? baseGame->multiplier() : 1;
}

} // namespace casino
