/*
 * Brings up a lobby after a load: onCreate first tries to open a game, then lists the asset
 * bundles to fetch, requests them, and starts createLobby once as many downloads have ended as
 * were listed. What to open passes from one load to the next through the static lastLobby and the
 * saved game key. The dialog handlers write one of these and then cause a lobby load, directly or
 * by leaving the machine, and the next LobbyLoader reads it.
 */
#include "lobby/LobbyLoader.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/lifecycle/URLStartupManager.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/GameExperience.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/edition/SkuResources.h"
#include "platform/render/Screen.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "services/RateMe.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(LobbyLoader, RuxoCoroutineBehaviour);

REGISTER_RESET(LobbyLoader);

namespace {

constexpr const char* AUTO_LOAD_SETTING = "autoLoadGameKey";
// Takes the place of the count in finishedBundleDownloads, which otherwise runs upward from 0, so
// -1 cannot be mistaken for a number of downloads.
constexpr int LOBBY_STARTED = -1;

// The experiment's key counts only before the first spin, and when it is empty the saved key is
// used. With totalSpinCount at 1 the experiment is passed over and the setting alone decides.
std::string autoLaunchKey()
{
    const bool isQuickPlay = ExperimentWrapper::LoadGameFTUE::isInExperiment() && GameExperience::totalSpinCount == 0;
    const std::string key = isQuickPlay ? ExperimentWrapper::LoadGameFTUE::gameKey() : "";
    return key.empty() ? Settings::getString(AUTO_LOAD_SETTING) : key;
}

} // namespace

Ref<SceneObject> LobbyLoader::lobbyMainTemplate()
{
    return SkuResources::loadSkuSpecificResourceTemplate("Templates/Lobby/Lobby Main Panel");
}

Ref<SceneObject> LobbyLoader::lobbyVIPTemplate()
{
    return SkuResources::loadSkuSpecificResourceTemplate("Templates/Lobby/Lobby VIP Panel");
}

// Each lobby is a room of the lobby's scene to the window's canvas, so that the pictures of the one left go once the
// next is in, as a scene's do, rather than stay on its pages for half a minute.
void LobbyLoader::createMainLobby()
{
    Screen::setRoom("main lobby");
    instantiate(lobbyMainTemplate());
}

void LobbyLoader::createVIPLobby()
{
    // The template is tested before the room is set, so a fallback goes through createMainLobby
    // and never leaves the room named for a lobby that was not built.
    if (const auto room = lobbyVIPTemplate()) {
        Screen::setRoom("VIP room");
        instantiate(room);
    } else {
        createMainLobby();
    }
}

void LobbyLoader::createVOZLobby()
{
    // If its download failed, the player still needs somewhere to be.
    if (VOZLobby::lobbyTemplate) {
        Screen::setRoom("themed lobby");
        instantiate(VOZLobby::lobbyTemplate);
    } else {
        createMainLobby();
    }
}

void LobbyLoader::returnToVIPFromDialog(bool shouldForceRefresh)
{
    // Over the themed lobby there is no main lobby to slide into the room, so the lobby is built again in the room
    // instead, as a forced return does; a visit button that only closed its dialog would go nowhere.
    const bool showsMainLobby = static_cast<bool>(MainLobby::instance());
    // With the player already in the VIP room and no refresh forced, this branch returns without
    // doing anything. From the main lobby it runs the slide instead of a load.
    if (GameState::isMainLobby() && !shouldForceRefresh && (showsMainLobby || lastLobby == LobbyInfo::Type::VIP)) {
        if (const auto lobby = MainLobby::instance(); lobby && lastLobby != LobbyInfo::Type::VIP)
            lobby->startRoutine(lobby->transitionToVIPLobby());
        return;
    }

    // Set before the load is queued, because createLobby in the next LobbyLoader chooses the lobby
    // by this value.
    lastLobby = LobbyInfo::Type::VIP;
    if (GameState::isMainLobby()) {
        ToDoList::addFunction(&refreshAndViewVIPAfterDialogCloses);
    } else if (GameState::game()) {
        // Auto spins left over would keep the machine playing while the return waits on the to-do
        // list.
        if (const auto baseGame = SlotBaseGame::instance())
            baseGame->setAutoSpins(0);
        ToDoList::addFunction(&returnToLobbyAfterDialogCloses);
    }
}

void LobbyLoader::refreshAndViewVIPAfterDialogCloses(Shared<Dict> args)
{
    ToDoList::removeFunction(&refreshAndViewVIPAfterDialogCloses);
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
}

void LobbyLoader::returnToLobbyAfterDialogCloses(Shared<Dict> args)
{
    ToDoList::removeFunction(&returnToLobbyAfterDialogCloses);
    // The buttons are enabled first, then the top bar's own click handler is called, so this
    // return takes the same path as a press by the player.
    Overlay::instance()->setButtons(true);
    Overlay::instance()->top->clickLobbyButton();
}

void LobbyLoader::playAfterDialogCloses(const std::string& gameKey)
{
    // In a machine the key is stored for autoLaunch to find after the return to the lobby. In a
    // lobby the game is looked up at once, and a key that matches no game does nothing.
    if (GameState::game()) {
        Settings::setString(AUTO_LOAD_SETTING, gameKey);
        Settings::save();
        ToDoList::addFunction(&returnToLobbyAfterDialogCloses);
    } else if (const Shared<LobbyGame> game = LobbyGame::find(gameKey)) {
        game->askInitialBetOrTryLaunch(true);
    }
}

// The order matters: createLobby reads the result of autoLaunch, and the list must be complete
// before the first load, or an early callback would compare its count with a list still growing.
// If the callbacks have already started the lobby, the last check returns at LOBBY_STARTED.
void LobbyLoader::onCreate()
{
    URLStartupManager::Instance()->checkUrl();
    current = this;
    autoLaunch();
    listDownloads();
    for (const std::string& path : assetBundlesToDownloadFirst.keys())
        AssetBundleManager::load(
            path, {this, &LobbyLoader::assetBundleSuccess}, {this, &LobbyLoader::assetBundleFailure});
    checkForFinishedBundleDownloads();
}

void LobbyLoader::autoLaunch()
{
    // The result is static, so without this a launch from an earlier load would keep createLobby
    // from building anything.
    autoLaunchGameResult = LobbyGame::LaunchResult::NO_LAUNCH;
    const std::string key = autoLaunchKey();
    if (key.empty())
        return;
    // The key is spent before the launch is tried, even if no game matches it; left in place, it
    // would open the same game at every lobby load.
    Settings::setString(AUTO_LOAD_SETTING, "");
    Settings::save();
    if (const auto game = LobbyGame::find(key)) {
        autoLaunchGameResult = game->askInitialBetOrTryLaunch(false);
        WidgetExt::enableAllMouseInput();
    }
}

void LobbyLoader::listDownloads()
{
    // This one is listed on every load, the others by campaign. With both campaigns on and two
    // themed template paths, the lobby waits for 1 + 1 + 2 = 4 downloads. The sound bundle is only
    // cached and does not count.
    addAssetDownload(MainLobbyJXT::LOBBY_3D_TEMPLATE_PATH, &MainLobbyJXT::lobby3DBundleLoadSuccess,
        &MainLobbyJXT::lobby3DBundleLoadFailure);
    if (LikelyToLapse::instance())
        addAssetDownload(LikelyToLapse::getLTLBundleDefaultResourcePath(), &LikelyToLapse::lobbyBundleLoadSuccess,
            &LikelyToLapse::lobbyBundleLoadFailure);
    if (VOZCampaign::hasActiveInstance()) {
        for (const std::string& path : VOZLobby::templatePaths())
            addAssetDownload(path, &VOZLobby::bundleLoadSuccess, &VOZLobby::bundleLoadFailure);
        AssetBundleManager::cache("main_snd_voz");
    }
}

void LobbyLoader::addAssetDownload(
    const std::string& assetPath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback)
{
    assetBundlesToDownloadFirst.add(assetPath, {successCallback, failCallback});
}

void LobbyLoader::assetBundleSuccess(std::string assetPath, Value loaded, Shared<Dict> data)
{
    if (const AssetBundlePreload* preload = assetBundlesToDownloadFirst.find(assetPath))
        preload->successCallback(assetPath, loaded, data);
    finishBundleDownload();
}

void LobbyLoader::assetBundleFailure(std::string assetPath, Shared<Dict> data)
{
    // A failure counts as a finished download just as a success does, so a bundle that cannot be
    // had does not hold the lobby back.
    if (const AssetBundlePreload* preload = assetBundlesToDownloadFirst.find(assetPath))
        preload->failCallback(assetPath, data);
    finishBundleDownload();
}

void LobbyLoader::finishBundleDownload()
{
    // Counting on from the marker would turn -1 into 0 and open the tally again, so that later
    // callbacks could start a second lobby.
    if (finishedBundleDownloads != LOBBY_STARTED)
        ++finishedBundleDownloads;
    checkForFinishedBundleDownloads();
}

void LobbyLoader::checkForFinishedBundleDownloads()
{
    if (finishedBundleDownloads == LOBBY_STARTED || finishedBundleDownloads < assetBundlesToDownloadFirst.count())
        return;
    // With three downloads listed, the second to end returns above and the third gets here. The
    // marker is set before the routine starts, so a callback that arrives during it finds the
    // lobby already begun.
    finishedBundleDownloads = LOBBY_STARTED;
    StartCoroutine(createLobby());
}

Routine LobbyLoader::createLobby()
{
    // Only LAUNCHED leaves without a lobby, and then the loading screen is not hidden here either.
    // With another result the lobby is built as usual.
    if (autoLaunchGameResult == LobbyGame::LaunchResult::LAUNCHED)
        co_return;
    if (lastLobby == LobbyInfo::Type::VOZ)
        createVOZLobby();
    else if (lastLobby == LobbyInfo::Type::VIP)
        createVIPLobby();
    else if (lastLobby == LobbyInfo::Type::MAIN)
        createMainLobby();

    if (RateMe::pendingPurchasePrompt)
        RateMe::checkAndPrompt(RateMe::RateMeTrigger::PURCHASE, false);
    StatsManager::Instance()->LogStartUpStep("LobbyDisplayComplete");
    StatsManager::Instance()->FlushLoadTimeLog();
    // The loading screen stays up for two more frames, so that the new lobby's first frames pass
    // behind it.
    co_yield nextFrame;
    co_yield nextFrame;
    Loading::hide(Loading::LoadingTransactionResult::SUCCESS);
}

} // namespace casino
