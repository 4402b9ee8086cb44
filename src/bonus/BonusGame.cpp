/*
 * Reads catalogue entries from JSON and files them by key.
 */
#include "bonus/BonusGame.h"

#include "core/json/JSON.h"

namespace casino {

BonusGame::BonusGame(const Shared<JSON>& data)
{
    keyName = data->getString("key_name");
    payTableType = data->getString("pay_table_type");
    // Needs keyName read first: the key "abc" without a name gives "abc Title".
    name = data->getString("name", keyName + " Title");
    description = data->getString("paytable_description", keyName + " Description");
    paytableImage = data->getString("paytable_image_url");
    gift = data->getInt("gift") == 1;
    challenge = data->getInt("challenge") == 1;
}

void BonusGame::populateAll(const List<Shared<JSON>>& bonusGames)
{
    for (const Shared<JSON>& data : bonusGames) {
        const auto game = makeShared<BonusGame>(data);
        // A repeated key replaces the entry, while holders of the old one keep that object.
        _all[game->keyName] = game;
    }
}

} // namespace casino
