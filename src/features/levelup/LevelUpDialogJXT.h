#pragma once

#include "features/levelup/LevelUpDialog.h"

namespace platform {
class Animator;
class Grid;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class VIPNewIcon;

/// The JXT edition's level-up, whose boxes of rewards drop in one after another.
class LevelUpDialogJXT : public LevelUpDialog {
public:
    static void describe(Description<LevelUpDialogJXT>& type);

    static void preloadBackgroundTexture();
    void init() override;
    void collectClicked() override;

private:
    bool raisesDailyBonus() const;
    void showLevelUpBonus();
    Routine playAnimations();
    Routine playBoxAnimation(Ref<Animator> boxAnimator, float waitTime);

    static constexpr float FULL_BOX_WAIT_TIME = 1;
    static constexpr float LEVEL_UP_TEXT_BONUS_Y = 100;

    Ref<Grid> panelGrid;
    Ref<VIPNewIcon> vipNewIcon;
    Ref<Animator> commonAnimator;
    Ref<Animator> rewardCoinAnimator;
    Ref<Animator> rewardVIPAnimator;
    Ref<Animator> rewardDailyBonusAnimator;
    /// The daily bonus's box, shown when one of the levels gained raises the daily bonus.
    Ref<SceneObject> rewardBonusCoinsContainer;
    Ref<SceneObject> creditsMultiplierBox;
    Ref<RichText> creditsMultiplierLabel;
    Ref<Renderer> levelUpBonusBackground;
    Ref<Transform> levelUpTextPositioner;
    Ref<SceneObject> blastText;
    int boxSound = 0;
};

} // namespace casino
