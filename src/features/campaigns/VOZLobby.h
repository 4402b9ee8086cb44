#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace casino {

class Dict;
class LobbyInfo;
class VOZLobbyMVL;

/// The lobby of the themed campaign: its games in a row, and the way back to the main lobby.
class VOZLobby : public Component {
public:
    static void describe(Description<VOZLobby>& type);

    static constexpr const char* LOBBY_TEMPLATE_PATH = "Features/Land of Oz/Lobby Templates/Lobby VOZ Panel";
    static constexpr const char* OPTION_TEMPLATE_PATH = "Features/Land of Oz/Lobby Templates/Lobby Option VOZ";
    static constexpr const char* OPTION_TEMPLATE_PORTAL_PATH =
        "Features/Land of Oz/Lobby Templates/Lobby Option VOZ Portal";
    static constexpr const char* OPTION_TEMPLATE_JACKPOT_PATH =
        "Features/Land of Oz/Lobby Templates/Lobby Option VOZ Jackpot";
    static constexpr const char* INGAME_SIDEBAR_TEMPLATE_PATH =
        "Features/Land of Oz/Misc Templates/Land of Oz Achievements";

    /// None once the lobby's object has been destroyed.
    static Held<VOZLobby> instance() { return current; }
    static Held<VOZLobbyMVL> mvl();

    /// The celebration of a won tier is due until the player has seen it.
    static bool doShowCelebration();
    /// What the lobby loader downloads before it shows a lobby, in that order.
    static List<std::string> templatePaths();
    static void bundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data);
    static void bundleLoadFailure(std::string assetPath, Shared<Dict> data);
    /// Reloads the lobby; to be queued on the to-do list.
    static void refresh(Shared<Dict> args);
    static void resetStaticClassData();

    /// The top bar's lobby button and the back key lead here.
    void backClicked();

    virtual void preAwake();
    virtual void postAwake();
    virtual Routine resolutionChangeHandler() { return {}; }
    virtual void restorePreviousScrollPosition() {}
    virtual void refreshFriendsList() {}
    virtual void playLobbyInstanceMusic();
    virtual void pauseHandler(bool isPaused) {}
    virtual void organizeOptions() {}
    virtual int getTrackedScrollPosition() const { return 0; }
    virtual Routine transitionToMainLobby();
    virtual void updateFBConnectBonus() {}
    virtual void cleanupBeforeDestroy() {}

    /// The intro has not run since start-up or the last reset.
    static inline bool isFirstTime = true;
    /// The list's scroll when the player last left for the main lobby, in thousandths; -1 before that.
    static inline int pageBeforeGame = -1;
    static inline Ref<SceneObject> lobbyTemplate;
    static inline Ref<SceneObject> optionTemplate;
    static inline Ref<SceneObject> optionTemplateJackpot;
    static inline Ref<SceneObject> optionTemplatePortal;
    /// The game tiles answer no touch until the entry has played.
    static inline bool didFinishIntro = false;

    bool isTransitioning = false;

protected:
    void onCreate() override;
    void update() override;

    Shared<LobbyInfo> lobbyInfo;

private:
    static inline StaticHeld<VOZLobby> current;
};

} // namespace casino
