/*
 * Keeps the player's record of each machine in one map by key name, beside a running total of
 * spins. populateAll fills both from JSON, addSpin moves them on as the player spins, and
 * resetStaticClassData empties them.
 */
#include "lobby/data/GameExperience.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/quests/Quest.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LobbyGame.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/UAWrapper.h"
#include "sdk/services/QorvexConstantsGame.h"

namespace casino {

REGISTER_RESET(GameExperience);

void GameExperience::populateAll(const List<Shared<JSON>>& array)
{
    for (const Shared<JSON>& data : array) {
        const Shared<LobbyGame> game = LobbyGame::find(data->getString("slots_game"));
        // Records of machines that LobbyGame can't find are dropped and add nothing to the total,
        // so the games must be loaded first.
        if (!game)
            continue;
        const auto experience = makeShared<GameExperience>();
        experience->read(*data, *game);
        totalSpinCount += experience->spinCount;
        if (all.contains(game->keyName))
            logWarning("Duplicate GameExperience key: " + game->keyName);
        else
            all.add(game->keyName, experience);
    }
    // A player without a single spin starts with this setting at 0, whatever was stored on the
    // device before.
    if (totalSpinCount == 0)
        Settings::setInt("askForCoinsLastTime", 0);
}

Shared<GameExperience> GameExperience::find(const std::string& keyName)
{
    if (!all.contains(keyName))
        logWarning("cannot find GameExperience for game:" + keyName);
    return all.valueOr(keyName);
}

Shared<GameExperience> GameExperience::findOrCreate(const Shared<LobbyGame>& game)
{
    // The subscript makes an empty slot for a new key, and holding it by reference puts the new
    // record straight into the map.
    Shared<GameExperience>& experience = all[game->keyName];
    if (!experience)
        experience = makeShared<GameExperience>();
    return experience;
}

void GameExperience::addSpin(const std::string& keyName)
{
    // Tested before the total goes up, so the report goes out on the spin after the first counted
    // one; clearing the flag stops a repeat.
    if (uaWrapperFTUEComplete && totalSpinCount == 1) {
        uaWrapperFTUEComplete = false;
        UAWrapper::Instance()->OnFTUECompleted();
    }
    // A spin on a machine without a record still counts towards the total.
    if (const auto experience = find(keyName))
        ++experience->spinCount;
    ++totalSpinCount;

    const auto challenge = Quest::activeQuest.as<DailyChallenge>();
    if (challenge && challenge->challengeTask == "spin" && challenge->gameKey == keyName)
        ++SlotsPlayer::instance()->questCollectibles;
    if (const auto event = LikelyToLapse::instance(); event && event->gameKey == keyName)
        event->incrementSpinProgress();
}

void GameExperience::resetStaticClassData()
{
    all.clear();
    totalSpinCount = 0;
}

void GameExperience::read(const JSON& data, const LobbyGame& game)
{
    isVisible = data.getBool("is_visible", true);
    spinCount = data.getInt("spin_count");
    isPermanentUnlock = data.getBool("is_permanent_unlock");
    unlockType = data.getString("unlock_type");
    xpromoTarget = data.getString("xpromo_target");
    if (const std::string url = data.getString("xpromo_url"); !url.empty())
        xpromoUrl = CommonText::appendQuerystring(url, sdk::QorvexConstantsGame::advertisingTrackSuffix());

    // An offer needs all three parts, so a target without a URL is none. The result is stored, not
    // worked out on demand: a game whose lolaGame is still null at this point stays false.
    const bool isOffered = unlockType == "xpromo" && !xpromoTarget.empty() && !xpromoUrl.empty();
    isSkuGameUnlock = isOffered && game.isEnabledForLobby() && game.lolaGame
        && game.lolaGame->feature == LoLaGame::Feature::XPROMO_GAME_UNLOCK;
}

} // namespace casino
