/*
 * Builds four forced outcome tables under consecutive tiers and hands them by address, in the same
 * order, to the game's number key handling, so the build has to come before the first key.
 */
#include "slots/games/forced/MajorForcedKeys.h"

#include "slots/games/SlotBaseGame.h"

namespace casino {

void MajorForcedKeys::buildMajorForcedKeys(const std::string& gameKey, int firstTierId)
{
    // With firstTierId 30, the four tables get tiers 30, 31, 32 and 33.
    M1_FORCED_OUTCOME = SlotBaseGame::forcedTable(gameKey, firstTierId, {4, 4, 10, 10, 10});
    M2_FORCED_OUTCOME = SlotBaseGame::forcedTable(gameKey, firstTierId + 1, {4, 4, 4, 19, 32});
    M3_FORCED_OUTCOME = SlotBaseGame::forcedTable(gameKey, firstTierId + 2, {4, 4, 15, 14, 31});
    M4_FORCED_OUTCOME = SlotBaseGame::forcedTable(gameKey, firstTierId + 3, {4, 4, 21, 15, 17});
}

void MajorForcedKeys::touchMajorKeys(SlotBaseGame& game, KeyCode keyCode) const
{
    game.touchNumberKeys(keyCode, {&M1_FORCED_OUTCOME, &M2_FORCED_OUTCOME, &M3_FORCED_OUTCOME, &M4_FORCED_OUTCOME});
}

} // namespace casino
