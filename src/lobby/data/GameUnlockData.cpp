/*
 * Turns rows of variant, level and comma-separated game keys into a lookup of the games that a
 * level unlocks, and tells each game its unlock level on the way. Lookups go by the locked lobby
 * variant in force at the time of the call.
 */
#include "lobby/data/GameUnlockData.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(GameUnlockData);

void GameUnlockData::populateAll(const List<Shared<JSON>>& dataArray)
{
    for (const Shared<JSON>& data : dataArray)
        addLevel(data->getInt("variant"), data->getInt("xp_level"), data->getString("unlock_game_keys"));
}

std::optional<List<std::string>> GameUnlockData::findUnlockedGamesForLevel(int level)
{
    const Levels* levels = all.find(ExperimentWrapper::LockedLobby::variant());
    // No value means that the variant or level has no entry, while an empty list means that it has
    // one whose keys were all skipped.
    if (!levels || !levels->contains(level))
        return std::nullopt;
    return levels->at(level);
}

void GameUnlockData::resetStaticClassData()
{
    all.clear();
    maxUnlockLevel = 0;
}

void GameUnlockData::addLevel(int variant, int level, const std::string& keys)
{
    if (keys.empty())
        return logWarning(
            formatText("GameUnlockData: No unlock_game_keys were provided for variant {0}, level {1}", variant, level));
    // The first entry for a level wins; a later one is logged and dropped whole.
    if (all[variant].contains(level))
        return logError(formatText(
            "GameUnlockData: levels Dictionary already contains entry for variant {0}, level {1}", variant, level));

    List<std::string>& games = all[variant][level];
    for (const std::string& key : split(keys, ',')) {
        const Shared<LobbyGame> game = LobbyGame::find(key);
        // Skipped keys don't raise maxUnlockLevel: "high_limit" alone at level 50 leaves an empty
        // list and the maximum as it was.
        if (!game || key == "high_limit")
            continue;
        games.push_back(key);
        game->addUnlockLevel(variant, level);
        maxUnlockLevel = std::max(maxUnlockLevel, level);
    }
}

namespace {

void readUnlockLevels(const Shared<JSON>& data)
{
    GameUnlockData::populateAll(data->getJsonArray("variant_based_xp_levels"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("GameUnlockData", readUnlockLevels, "LobbyGameGroup");

} // namespace casino
