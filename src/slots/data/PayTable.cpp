/*
 * Parses pay tables from JSON into line wins and scatter wins keyed by win id, and keeps the
 * tables in one registry for the whole program. Loading goes through populateAll, where the first
 * table of a key stays and later ones are dropped silently until that key is forgotten or the
 * registry is cleared.
 */
#include "slots/data/PayTable.h"

#include "slots/data/KeyedRegistry.h"

#include <algorithm>

namespace casino {

namespace {
KeyedRegistry<PayTable> all("PayTable", KeyedRegistry<PayTable>::Duplicates::Expected);
}

REGISTER_RESET(PayTable);

PayTable::BonusGameChoices PayTable::BonusGameChoices::from(const Shared<JSON>& data)
{
    BonusGameChoices choices;
    // Null data gives an empty list of choices, for which offersNone is true.
    if (!data)
        return choices;

    choices.keyName = data->getString("key_name", "");
    for (const auto& choice : data->getJsonArray("choices")) {
        choices.gameChoices.push_back({
            .keyName = choice->getString("key_name", ""),
            .gameName = choice->getString("name", ""),
            .gameDescription = choice->getString("description", ""),
            .extraInfo = choice->getString("extra_info", ""),
        });
    }
    return choices;
}

bool PayTable::BonusGameChoices::offersNone() const
{
    // Keys "" and "" give true; "" and "wheel" give false. An empty list gives true as well.
    return std::ranges::all_of(gameChoices, [](const BonusGameChoice& choice) { return choice.keyName.empty(); });
}

PayTable::PayTable(const Shared<JSON>& data)
    : keyName(data->getString("key_name", ""))
{
    for (const auto& item : data->getJsonArray("line_wins")) {
        const LineWin win{
            .id = item->getInt("id", 0),
            .credits = item->getInt("credits", 0),
            .symbolMatchCount = item->getInt("symbol_match_count", 0),
            .symbol = item->getString("symbol", ""),
        };
        // A win is filed under its own id, not its place in the array; one without an id goes
        // under 0.
        lineWins.set(win.id, win);
    }
    for (const auto& item : data->getJsonArray("scatter_wins")) {
        const ScatterWin win{
            .id = item->getInt("id", 0),
            .credits = item->getInt("credits", 0),
            .bonusGame = item->getString("bonus_game", ""),
            .freeSpins = item->getInt("free_spins", 0),
            .symbols = item->getStringArray("symbols"),
            .bonusGameChoices = BonusGameChoices::from(item->getJSON("bonus_game_choices")),
        };
        scatterWins.set(win.id, win);
    }
}

void PayTable::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

Shared<PayTable> PayTable::find(const std::string& key)
{
    // A miss is logged and returns null, so probe with contains where absence is normal.
    return all.findOrReport(key);
}

bool PayTable::contains(const std::string& key)
{
    return all.contains(key);
}

void PayTable::forget(const std::string& key)
{
    // Frees the key, so that a later populateAll can load a different table under it.
    all.forget(key);
}

void PayTable::resetStaticClassData()
{
    all.clear();
}

} // namespace casino
