/*
 * Builds four forced-outcome tables and offers them to the base game's number keys, so building
 * must come first. The two tables with a win share their first four numbers and differ only in the
 * last, 225 or 19.
 */
#include "slots/games/forced/BonusSymbolForcedKeys.h"

#include "slots/games/SlotBaseGame.h"

namespace casino {

void BonusSymbolForcedKeys::buildBonusSymbolForcedKeys(const std::string& gameKey, int tierId)
{
    SC_BONUS = SlotBaseGame::forcedTable(gameKey, tierId, {22, 22, 22, 35, 19});
    TW_BONUS = SlotBaseGame::forcedTable(gameKey, tierId, {22, 22, 22, 22, 225});
    TW_BONUS_WITH_WIN = SlotBaseGame::forcedTable(gameKey, tierId, {15, 13, 95, 1, 225});
    SC_BONUS_WITH_WIN = SlotBaseGame::forcedTable(gameKey, tierId, {15, 13, 95, 1, 19});
}

void BonusSymbolForcedKeys::touchBonusSymbolKeys(SlotBaseGame& game, KeyCode keyCode) const
{
    game.touchNumberKeys(keyCode, {&SC_BONUS, &TW_BONUS, &TW_BONUS_WITH_WIN, &SC_BONUS_WITH_WIN});
}

} // namespace casino
