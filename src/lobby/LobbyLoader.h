#pragma once

#include "core/Prelude.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "media/bundles/AssetDelegates.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Dict;

/// Loads what the lobby needs and creates the lobby that was shown last, unless a machine opens at once.
class LobbyLoader : public RuxoCoroutineBehaviour {
public:
    static Held<LobbyLoader> instance() { return current; }

    static void resetStaticClassData() { lastLobby = LobbyInfo::Type::MAIN; }

    static Ref<SceneObject> lobbyMainTemplate();
    static Ref<SceneObject> lobbyVIPTemplate();
    void createMainLobby();
    void createVIPLobby();
    void createVOZLobby();
    static void returnToVIPFromDialog(bool shouldForceRefresh = false);
    static void refreshAndViewVIPAfterDialogCloses(Shared<Dict> args);
    static void returnToLobbyAfterDialogCloses(Shared<Dict> args);
    /// A dialog's play button: in a machine the lobby opens the game as it loads again; in a lobby, which has
    /// nothing to reload, the game opens at once, asking for its bet first where it must.
    static void playAfterDialogCloses(const std::string& gameKey);

    static inline LobbyInfo::Type lastLobby = LobbyInfo::Type::MAIN;
    static inline LobbyGame::LaunchResult autoLaunchGameResult = LobbyGame::LaunchResult::NO_LAUNCH;

protected:
    void onCreate() override;

private:
    struct AssetBundlePreload {
        AssetLoadDelegate successCallback;
        AssetFailDelegate failCallback;
    };

    static void autoLaunch();
    void listDownloads();
    void addAssetDownload(
        const std::string& assetPath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback);
    void assetBundleSuccess(std::string assetPath, Value loaded, Shared<Dict> data);
    void assetBundleFailure(std::string assetPath, Shared<Dict> data);
    void finishBundleDownload();
    void checkForFinishedBundleDownloads();
    Routine createLobby();

    static inline StaticHeld<LobbyLoader> current;

    OrderedMap<std::string, AssetBundlePreload> assetBundlesToDownloadFirst;
    int finishedBundleDownloads = 0;
};

} // namespace casino
