/*
 * Control passes between the lobby, a machine and a full reset here, and each change of scene ends
 * in the routine loadScene. Going to the lobby or a machine first stores the destination in
 * InbetweenSceneLoader::nextScene and then opens the loading scene. A machine also needs its data:
 * prepGameLoad downloads it unless it is already registered, and registerGameData hands its parts
 * to the tables. A failure there ends in a dialog whose answer leads back to the lobby. A reset
 * has two halves, resetGame, which leaves for the reset scene, and reinitializeGame, which clears
 * the static state.
 */
#include "app/Glb.h"

#include "app/GameState.h"
#include "app/loading/InbetweenSceneLoader.h"
#include "app/loading/Loading.h"
#include "app/loading/RecentGameData.h"
#include "app/login/Login.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGameWings.h"
#include "bonus/ThresholdLadderGame.h"
#include "core/collections/Dict.h"
#include "core/data/DisposableObject.h"
#include "core/game/GameFlow.h"
#include "core/json/JSON.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/StaticHeld.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "server/Server.h"
#include "slots/data/PayTable.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

// The request files its answer under this key and prepGameLoad fetches it by the same key, so the
// two uses must agree.
constexpr const char* gameDataResponseKey = "LoadGameData";
// In seconds of real time, counted from the end of the download.
constexpr float longestWaitForProfile = 30;

void goToScene(const char* sceneName)
{
    RoutineRunner::instance()->StartCoroutine(Glb::loadScene(sceneName));
}

void returnToLobby(Shared<Dict>)
{
    // The machine that failed to load is taken off the state before the lobby loads, and the
    // loading screen is shown again because failGameLoad has hidden it.
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
}

/// Every failure ends the loading screen and offers the way back.
void failGameLoad(const std::string& gameKey, const std::string& error)
{
    logError(error);
    Loading::hide(Loading::LoadingTransactionResult::FAIL);

    const std::string title = Localize::text("check_connection_title");
    const std::string message = Localize::text("download_error_message") + "\n\nGlb.prepGameLoad: " + gameKey;
    const Delegate<void(Shared<Dict>)> onAnswer = &returnToLobby;
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK, onAnswer), true);
}

/// Gives what kept the downloaded data from making a game, or an empty text.
std::string applyGameData(const std::string& gameKey, const Shared<JSON>& data, const std::string& url)
{
    // This check comes first because the lines below use the player's instance.
    if (!SlotsPlayer::isLoggedIn)
        return "Player data incomplete during attempted game load for: " + url;
    // registerGameData uses the pools without a check, so they must exist before it is called.
    if (!SlotsPlayer::instance()->progressivePools)
        SlotsPlayer::instance()->progressivePools = makeShared<ProgressivePools>();
    if (!data)
        return "Unable to get any game-specific json data from: " + url;

    // It starts as false, so a registration that breaks off before its end is reported as broken
    // data, just like one that returns false.
    bool isRegistered = false;
    guarded("Glb.prepGameLoad", [&] { isRegistered = Glb::registerGameData(gameKey, data); });
    return isRegistered ? "" : "Slot game data is broken for: " + url;
}

} // namespace

void Glb::loadLobby()
{
    if (const auto overlay = Overlay::instance(); overlay && overlay->jackpotMystery)
        overlay->jackpotMystery->hide();
    DisposableObject::sceneCleanup();
    // The destination must be set before the loading scene is asked for, since goToScene passes on
    // only the name of the loading scene.
    InbetweenSceneLoader::nextScene = LOBBY_SCENE;
    if (const auto login = Login::instance())
        login->sceneObject()->setActive(false);
    goToScene(LOADING_SCENE);
}

void Glb::loadGame()
{
    // There is no lobby to tidy when the machine is not opened from one, so this part is skipped
    // then.
    if (const auto lobby = MainLobby::instance()) {
        lobby->cleanupBeforeDestroy();
        ToDoList::leaveLobby();
    }
    ToDoList::endWayForPlay(true);
    // A rebuild of the lobby that led straight into a machine, as a new machine's PLAY does, ends here: the lobby
    // that the player comes back to is a return.
    MainLobby::isRebuilding = false;
    DisposableObject::sceneCleanup();
    InbetweenSceneLoader::nextScene = GAME_SCENE;
    RoutineRunner::instance()->StartCoroutine(prepGameLoad());
}

// The data must not be null, and the player's pools must exist; applyGameData sees to both. The
// tables are filled first and the machine itself last, and only the machine's result decides the
// answer.
bool Glb::registerGameData(const std::string& gameKey, const Shared<JSON>& data)
{
    RecentGameData::admit(gameKey, *data);
    SlotsPlayer::instance()->progressivePools->bindStaticData(data->getJsonArray("progressive_pools"));
    BonusGame::populateAll(data->getJsonArray("bonus_games_data"));
    BonusGamePaytable::populateAll(data->getJsonArray("bonus_game_pay_tables"));
    PayTable::populateAll(data->getJsonArray("pay_tables"));
    ReelStrip::populateAll(data->getJsonArray("reel_strips"));
    ThresholdLadderGame::populateAll(data->getJsonArray("threshold_ladder_games"));
    return static_cast<bool>(SlotGameData::populateGame(data));
}

Routine Glb::prepGameLoad()
{
    const std::string gameKey = GameState::game()->keyName;
    // Data that is already registered needs no download, and the else branch only notes that the
    // machine is in use again.
    if (!SlotGameData::find(gameKey)) {
        const std::string url = SlotGameData::getDataUrl(gameKey);
        co_yield RoutineRunner::instance()->StartCoroutine(
            Server::attemptRequest(url, {}, "error_failed_to_load_data", gameDataResponseKey, false, gameKey, true));
        const Shared<JSON> data = Server::getResponseData(gameDataResponseKey);

        // The profile may arrive later than the machine's data. If the download ends at second
        // 100, the loop looks once a frame until second 130, and applyGameData then reports a
        // player who is still not logged in.
        const float deadline = Time::realTime() + longestWaitForProfile;
        while (!SlotsPlayer::isLoggedIn && Time::realTime() <= deadline)
            co_yield nextFrame;

        // The player has cancelled, or the game has been reset, during the download.
        if (GameState::gameKey() != gameKey)
            co_return;
        // An empty text means success. With any other, the routine ends here, so the flags below
        // stay as they were and the loading scene is not opened.
        if (const std::string error = applyGameData(gameKey, data, url); !error.empty())
            co_return failGameLoad(gameKey, error);
    } else {
        RecentGameData::use(gameKey);
    }

    MainLobby::isFirstTime = false;
    MainLobby::didLaunchGameSinceLastLobby = true;
    goToScene(LOADING_SCENE);
}

// The name is taken by value because the routine outlives the call: goToScene passes a temporary
// string, and a reference to it would dangle after the first wait.
Routine Glb::loadScene(std::string sceneName)
{
    // The load waits for the next frame and then for its end, so the code that asked for the scene
    // can finish first.
    co_yield nextFrame;
    co_yield endOfFrame;
    Scenes::load(sceneName);
}

void Glb::resetGame(const std::string& reason)
{
    Server::unregisterEventDelegate("slots_outcome");
    if (const auto wings = BonusGameWings::instance())
        wings->hide();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    WidgetExt::enableAllMouseInput();
    Crittercism::LeaveBreadcrumb("Beginning to reinitialize game because: " + reason);
    Settings::setInt("ReinitializeGame", 1);
    goToScene(RESET_SCENE);
}

// Each hook has a try of its own, so one that throws a standard exception is logged by its class
// name and the rest still run. The clean-up of targets and memory follows once the hooks have let
// go of their state.
void Glb::reinitializeGame()
{
    SlotsPlayer::isLoggedIn = false;
    for (const ResetHook& hook : resetHooks()) {
        try {
            hook.reset();
        } catch (const std::exception& failure) {
            logError(formatText(
                "Glb.reinitializeGame() : Exception during reset of {0} : {1}", hook.className, failure.what()));
        }
    }
    letGoOfDestroyedStaticTargets();
    memoryCleanup();
}

// These two forward to Glb, so callers that know only GameFlow can reset the game or go to the
// lobby.
void GameFlow::resetGame(const std::string& reason)
{
    Glb::resetGame(reason);
}

void GameFlow::loadLobby()
{
    Glb::loadLobby();
}

} // namespace casino
