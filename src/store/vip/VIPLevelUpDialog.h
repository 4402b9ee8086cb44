#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class VIPLevel;
class VIPNewIcon;

/// Announces the VIP level that the server has just raised the player to, and opens that level's machines.
class VIPLevelUpDialog : public DialogBase {
public:
    static void describe(Description<VIPLevelUpDialog>& type);

    static constexpr const char* TYPE_KEY = "level_up_vip";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/bg_vipLobby.jpg";
    static constexpr const char* MUSIC_KEY = "idleHighLimitLobby";
    static constexpr float MUSIC_FADEOUT = 2;

    static void showDialog(int newLevel);
    /// The top bar's VIP button always opens the VIP dialog.
    static bool showWelcomeIfNecessary() { return false; }

    void init() override;
    void close() override;
    void closeClicked();
    void playMusicWhenClosing();

    /// The first VIP level-up dialog that the player has ever seen.
    bool isFirstTime = false;
    /// Null, and the dialog closes, for a level that the ladder lacks.
    Shared<VIPLevel> level;

protected:
    void countView();
};

/// Plays the award card, and after a player's first VIP level goes on to the VIP dialog's introduction.
class VIPLevelUpDialogMVL : public VIPLevelUpDialog {
public:
    static void describe(Description<VIPLevelUpDialogMVL>& type);

    void init() override;
    void close() override;
    void onFadeInComplete() override;
    void animContinueClicked();

    Ref<SceneObject> awardAnimationTemplate;
};

/// Slides in the new level's benefits and pops up the picture of the machine that it opens.
class VIPLevelUpDialogJXT : public VIPLevelUpDialog {
public:
    static void describe(Description<VIPLevelUpDialogJXT>& type);

    static constexpr float INFO_BOX_ANIM_START_Y = 320;
    static constexpr float INFO_BOX_SLIDE_TIME = 1;
    static constexpr float GAME_ICON_SCALE_TIME = 1;
    static constexpr float GAME_ICON_START_SCALE = 0.01f;

    void init() override;
    void onFadeInComplete() override;
    void visitButtonClicked();
    void startAnimation();

    Ref<RichText> coinsOnPurchases;
    Ref<RichText> dailyBonusCoins;
    Ref<RichText> coinsFromGifts;
    Ref<RichText> coinsGifted;
    Ref<RichText> newLevelText;
    Ref<SceneObject> gameIconParent;
    Ref<SceneObject> comingSoonLabel;
    Ref<SceneObject> earlyAccessHeader;
    Ref<SceneObject> infoBoxParent;
    Ref<VIPNewIcon> leftGem;
    Ref<VIPNewIcon> rightGem;
    Ref<Renderer> gameImageRenderer;
    Ref<Renderer> backgroundRenderer;
    float infoBoxY = 0;

private:
    void showGame();
};

} // namespace casino
