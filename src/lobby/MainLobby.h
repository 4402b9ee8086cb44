#pragma once

#include "core/Prelude.h"
#include "features/friends/MFSDialog.h"
#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Particles;
class RichText;
} // namespace platform

namespace casino {

class Dict;
class LobbyInfo;
class LobbyOption;
class MainLobbyJXT;
class MainLobbyMVL;

/// What the editions' main lobbies share: the prompts on entry, the music, and the ways to the other lobbies.
class MainLobby : public Component {
public:
    static void describe(Description<MainLobby>& type);

    static constexpr float IPAD_ASPECT = 1.33f;
    static constexpr int MAIN_BUTTON_SPOT_WIDTH = 468;
    static constexpr int MAIN_BUTTON_SPOT_HEIGHT = 338;
    static constexpr int MAIN_BUTTON_SPOT_SPACING_X = 506;
    static constexpr int MAIN_BUTTON_SPOT_SPACING_Y = 376;
    static constexpr int MAIN_BUTTON_SPOTS_PER_ROW = 4;
    static constexpr int MAIN_BUTTON_SPOTS_ROWS_PER_PAGE = 2;
    static constexpr int MAIN_BUTTON_SPOTS_PER_PAGE = MAIN_BUTTON_SPOTS_ROWS_PER_PAGE * MAIN_BUTTON_SPOTS_PER_ROW;
    static constexpr int VIP_BUTTON_SPOTS_PER_ROW = 5;
    static constexpr int VIP_BUTTON_SPOTS_PER_PAGE = MAIN_BUTTON_SPOTS_ROWS_PER_PAGE * VIP_BUTTON_SPOTS_PER_ROW;
    static constexpr float TOUCH_SPARKLE_EMISSION_RATE = 8;

    static constexpr int BUTTON_SPACING_X() { return MAIN_BUTTON_SPOT_SPACING_X; }
    static constexpr int BUTTON_SPACING_Y() { return MAIN_BUTTON_SPOT_SPACING_Y; }
    static constexpr int BUTTON_SPOT_WIDTH() { return MAIN_BUTTON_SPOT_WIDTH; }
    static constexpr int BUTTON_SPOT_HEIGHT() { return MAIN_BUTTON_SPOT_HEIGHT; }
    static float getFrameWidth(int optionWidth) { return BUTTON_SPOT_WIDTH() + BUTTON_SPACING_X() * (optionWidth - 1); }
    static float getFrameHeight(int optionHeight)
    {
        return BUTTON_SPOT_HEIGHT() + BUTTON_SPACING_Y() * (optionHeight - 1);
    }

    static Held<MainLobby> instance() { return current; }

    static Held<MainLobbyMVL> mvl();
    static Held<MainLobbyJXT> jxt();
    static void resetStaticClassData();

    /// Restores the music of whichever lobby is shown.
    static void playLobbyMusic();

    /// Reloads the lobby; to be queued on the to-do list.
    static void refresh(Shared<Dict> args);
    void refreshEarlyAccessTag();
    Shared<LobbyOption> getPinnedOption(int page, int x, int y) const;
    void vipLobbyClicked();
    void inboxClicked();
    virtual Routine transitionToVIPLobby();
    virtual Routine transitionToVOZLobby();
    virtual void cleanupBeforeDestroy();
    virtual void playLobbyInstanceMusic();

    virtual Routine resolutionChangeHandler() { return {}; }
    virtual void refreshFriendsList() {}
    virtual void pauseHandler(bool isPaused) {}
    virtual int getTrackedScrollPosition() const { return 0; }
    virtual void updateFBConnectBonus() {}

    /// No machine has been loaded since the login.
    static inline bool isFirstTime = true;
    static inline bool didLaunchGameSinceLastLobby = false;
    /// The lobby is being built afresh where the player stands, as after a new machine's dialog: no return, so the
    /// arrival that brought the player here goes on.
    static inline bool isRebuilding = false;
    static inline bool wasUnlockAllGames = false;
    static inline bool wasSneakPreviewActive = false;
    /// Where the lobby was scrolled to when it was left, in its edition's own measure; -1 before that.
    static inline int pageBeforeGame = -1;

    Ref<RichText> inboxCountLabel;
    Ref<SceneObject> earlyAccessTag;
    Ref<Particles> touchSparkle;
    bool isTransitioning = false;

protected:
    void onCreate() override;
    void update() override;
    /// Tells the screen whether the lobby is at rest: shown, in no transition, under no dialog or loading screen.
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    virtual void preAwake();
    virtual void postAwake();
    virtual bool shouldShowMFS() const;
    /// The back key, with no dialog showing: it closes a panel that the lobby has open in front, else asks to quit.
    virtual void backPressed();

    virtual void restorePreviousScrollPosition() {}
    virtual void organizeOptions() {}

    /// The tile of a feature that fills a double spot (a progressive jackpot, a mystery gift, the big slice), or
    /// nothing for the option of a plain machine.
    Ref<SceneObject> featureTileTemplate(const LobbyOption& option) const;

    MFSDialog::Mode mfsMode = MFSDialog::Mode::ASK;
    Shared<LobbyInfo> lobbyInfo;
    Ref<SceneObject> optionButtonTemplateProgressive1X2;
    Ref<SceneObject> optionButtonTemplateMultiProgressive1X2;
    Ref<SceneObject> optionButtonTemplateGiantProgressive1X2;
    Ref<SceneObject> optionButtonTemplateMysteryGift1X2;
    Ref<SceneObject> optionButtonTemplateBigSlice1X2;
    Ref<SceneObject> optionButtonTemplateLearnMore1X2;

private:
    void showEntryPrompt();

    static inline StaticHeld<MainLobby> current;
};

} // namespace casino
