/*
 * Fetches the lobby configuration whose version an experiment selects, and spreads it over the
 * lobbies, games and actions. getDataFromS3 hands the downloaded JSON to read; a missing
 * experiment, version or response is logged instead, and read doesn't run. The list of new games
 * already seen is kept here too, with Settings holding it between sessions.
 */
#include "lobby/data/LoLa.h"

#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "features/promotions/MOTDDialogData.h"
#include "lobby/data/LoLaAction.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "services/experiments/ExperimentManager.h"
#include "services/experiments/IrkaExperiment.h"

namespace casino {

REGISTER_RESET(LoLa);

namespace {

constexpr const char* NO_VERSION = "NONE";
constexpr const char* SEEN_GAMES_SETTING = "recently_viewed_new_game_motd_mobile";

} // namespace

Routine LoLa::getDataFromS3()
{
    const Shared<IrkaExperiment> experiment = ExperimentManager::GetIrkaExperiment(LOLA_VERSION_EXPERIMENT_NAME);
    if (!experiment)
        co_return logError("Could not find LoLa experiment lola_versioning");
    version = experiment->getIrkaVarWithDefault("lola_version", NO_VERSION);
    if (version == NO_VERSION)
        co_return logError("No valid lola_version found in lola_versioning IRKA experiment data.");

    // Only the file name changes: a versionUrl ending in "lola/version.txt" with version "v7"
    // becomes "lola/v7.txt". versionUrl must be set before this runs.
    const std::string url = replaceAll(versionUrl, "version.txt", version + ".txt");
    // The routine waits here for the request, whose result is then picked up under the same key.
    co_yield RoutineRunner::instance()->StartCoroutine(
        Server::attemptRequest(url, {}, "", S3_DATA_RESPONSE_KEY, false));
    if (const Shared<JSON> data = Server::getResponseData(S3_DATA_RESPONSE_KEY))
        read(data);
    else
        logError("No contents in LoLa data request.");
}

void LoLa::markNewGameSeen(const Shared<LobbyGame>& game)
{
    List<std::string>& seen = MOTDDialogData::recentlySeenNewGames;
    seen.push_back(game->keyName);
    // The oldest keys stand at the front and go first: with a limit of 3, a, b, c and a new d
    // become b, c, d.
    while (seen.count() > MAX_RECENTLY_SEEN_GAMES)
        seen.removeAt(0);
    Settings::setString(SEEN_GAMES_SETTING, join(seen, ","));
}

bool LoLa::isSneakPreviewOpen()
{
    // Without a time range the preview counts as closed.
    return sneakPreviewTimeRange && sneakPreviewTimeRange->isActive();
}

void LoLa::resetStaticClassData()
{
    earlyAccessGameKey.clear();
    earlyAccessMinLevel = DEFAULT_EARLY_ACCESS_LEVEL;
    sneakPreviewTimeRange = nullptr;
    version.clear();
    versionUrl.clear();
}

void LoLa::read(const Shared<JSON>& data)
{
    earlyAccessGameKey = data->getString("early_access");
    // Games and actions look their lobbies up.
    LoLaLobby::populateAll(data);
    LoLaGame::populateAll(data);
    LoLaAction::populateAll(data);

    // The stored keys are back in the list before setNewGameMOTD is called with the new game.
    if (const std::string seen = Settings::getString(SEEN_GAMES_SETTING); !seen.empty())
        MOTDDialogData::recentlySeenNewGames.append(split(seen, ','));
    if (const std::string newGame = data->getString("new_game_motd"); !newGame.empty())
        MOTDDialogData::setNewGameMOTD(newGame);
}

} // namespace casino
