/*
 * Fills a pick from its card's JSON, while the flags that end the round or the game come from the
 * group when there is one.
 */
#include "bonus/outcomes/BasePick.h"

#include "core/json/JSON.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

BasePick::BasePick(const Shared<JSON>& card, const Shared<JSON>& group, bool isUsingBaseGameMultiplier)
{
    baseCredits = card->getLong("credits");
    // One scaling or the other applies, never both; baseCredits keeps the unscaled figure.
    credits =
        isUsingBaseGameMultiplier ? baseCredits * SlotBaseGame::instance()->multiplier() : scaledToWager(baseCredits);
    multiplier = card->getInt("multiplier");
    groupId = card->getString("group");
    // If a card has both keys, add_wins takes precedence.
    additionalPicks = card->getInt(card->hasKey("add_wins") ? "add_wins" : "additional_picks");

    for (const Shared<JSON>& pool : card->getJsonArray("pools")) {
        // Each pool overwrites the one before, so the last one's values remain.
        poolKeyName = pool->getString("key_name");
        verticalShift = pool->getInt("vertical_shift");
        horizontalShift = pool->getInt("horizontal_shift");
    }

    const Shared<JSON>& rules = group ? group : card;
    isGameOver = rules->getBool("game_over");
    canAdvance = rules->getBool("end_round");
    if (group)
        logInfo(std::string("Would this group cause a game over: ") + (isGameOver ? "True" : "False"));
}

} // namespace casino
