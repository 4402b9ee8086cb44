/*
 * Builds ladders with their rounds from JSON and files them by key. Constructing a ladder is what
 * registers it: the constructor puts `this` into `all`, and find() reads from there.
 */
#include "bonus/ThresholdLadderGame.h"

#include "core/json/JSON.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"

namespace casino {

REGISTER_RESET(ThresholdLadderGame);

ThresholdLadderGameRound::ThresholdLadderGameRound(const Shared<JSON>& data)
    : id(data->getInt("id"))
    , roundNumber(data->getInt("round_number"))
    , cardsDisplayed(data->getInt("cards_displayed"))
    , cardsSelected(data->getInt("cards_selected"))
    , targetScore(data->getInt("target_score"))
    , basePayout(data->getInt("base_payout"))
    , progressivePool(data->getString("progressive_pool", ""))
{
}

ThresholdLadderGame::ThresholdLadderGame(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
{
    for (const Shared<JSON>& round : data->getJsonArray("rounds"))
        rounds.push_back(makeShared<ThresholdLadderGameRound>(round));
    // The rounds are already read at this point, so a duplicate is a complete object, only one
    // that find() does not return.
    if (all.contains(keyName)) {
        logWarning("Duplicate ThresholdLadderGame key: " + keyName);
        return;
    }
    all.set(keyName, this);
}

// Checks the key before building, so a repeated ladder is passed over without the constructor's
// duplicate warning.
void ThresholdLadderGame::populateAll(const List<Shared<JSON>>& data)
{
    for (const Shared<JSON>& ladder : data) {
        // Every machine's data may repeat a shared ladder; the one loaded first stays.
        if (!all.contains(ladder->getString("key_name", "")))
            makeShared<ThresholdLadderGame>(ladder);
    }
}

Shared<ThresholdLadderGame> ThresholdLadderGame::find(const std::string& keyName)
{
    return all.valueOr(keyName);
}

} // namespace casino
