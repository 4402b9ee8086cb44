#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
class TextInput;
} // namespace platform

namespace casino {

class Dict;
class FacebookFriendInfo;
class LobbyGame;

/// Announces a machine that has opened to the player, beside the one that will open next.
class GameUnlockedDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE_KEY = "game_unlocked";

    static void describe(Description<GameUnlockedDialog>& type);

    static constexpr int NUMBER_OF_FIREWORKS = 6;
    static constexpr float FIREWORK_DELAY = 1;
    static constexpr const char* PART1 = "UnlockGamePt1";
    static constexpr const char* PART2 = "UnlockGamePt2";
    static constexpr const char* LOCK_JIGGLE = "UnlockGameLockJiggle";
    static constexpr const char* LOCK_OPEN = "fastsparklyup1";
    static constexpr const char* LOCK_FALL = "FastSparklyWhooshDown1";
    static constexpr const char* LOCK_LAND = "Hit";
    static constexpr const char* FIREWORK_SOUND = "fireworks_all";

    static void showDialog(const Shared<LobbyGame>& unlockedGame, const Shared<LobbyGame>& nextUnlockGame);
    /// Whether dialogs of this type announce an opened machine, in this dialog or in a themed lobby's smaller one: each
    /// offers a machine to play, so that PLAY on one of them makes the others wait (`ToDoList::makeWayForPlay`).
    static bool isAnnouncement(const std::string& typeKey);
    /// Whether dialogs of this type offer a machine of their own to play: the announcements, and a campaign's mission,
    /// whose goals each lead to their machine. PLAY on an announcement makes these wait for a later visit of the lobby.
    static bool offersAMachine(const std::string& typeKey);
    void init() override;
    void onFadeInComplete() override;
    void shareClicked();
    void closeClicked();

protected:
    static void reveal(const Ref<SceneObject>& object);
    void update() override;
    void shareClickPrep();

    // The steps of which the editions make their animations.
    virtual Routine animateDialog();
    Routine popInUnlockedGame();
    /// The level's label fades with it.
    Routine swellAndFade(Ref<SceneObject> object);
    Routine makeRoomForNextGame();
    Routine popIn(Ref<SceneObject> panel);

    Ref<SceneObject> unlockedLabel;
    Ref<SceneObject> nextUnlockParent;
    Ref<SceneObject> unlockedFrameParent;
    Ref<SceneObject> unlockedLockParent;
    Ref<SceneObject> nextUnlockedLockParent;
    Ref<SceneObject> inputParent;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> shareButton;
    Shared<LobbyGame> unlockedGame;
    Shared<LobbyGame> nextUnlockGame;

private:
    static void forceGameRefresh(Shared<Dict> args);
    static void countCrossPromotion(const std::string& genus);
    bool isCrossPromoted() const;
    void hideUntilRevealed();
    void showGames();
    void labelShareButton();
    void postAndClose();
    void refreshLobby();

    Ref<Transform> background;
    Ref<RichText> subTitleLabel;
    Ref<RichText> currentLevelLabel;
    Ref<RichText> nextLevelLabel;
    Ref<TextInput> messageInput;
    Ref<RichText> shareLabel;
    Ref<RichText> unlockedGameLabel;
    Ref<RichText> nextGameLabel;
    Ref<SceneObject> unlockedParent;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<Renderer> unlockedRenderer;
    Ref<Renderer> nextUnlockRenderer;
};

} // namespace casino
