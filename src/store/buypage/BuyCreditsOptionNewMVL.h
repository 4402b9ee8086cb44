#pragma once

#include "core/time/GameTimer.h"
#include "store/buypage/BuyCreditsOptionVIP.h"

namespace platform {
class ImageButton;
} // namespace platform

namespace casino {

class BuyCreditsDialogNewMVL;

/// A row of the MVL page of the third buy-page experiment: the total bonus in percent, the sale as a percent or a
/// multiple, a sale intro that pops the badge and rolls the total up and then throbs now and then, two places for
/// badges, the buy-again marker and the video row.
class BuyCreditsOptionNewMVL : public BuyCreditsOptionVIP {
public:
    static void describe(Description<BuyCreditsOptionNewMVL>& type);

    static constexpr float EQUALS_HIDE_TWEEN_DURATION = 0.05f;
    static constexpr float EQUALS_HIDE_TWEEN_SIZE = 0.001f;
    static constexpr float BADGE_TWEEN_SMALL_SIZE = 0.7f;
    static constexpr float THROB_TIMER_MINIMUM = 2.0f;
    static constexpr float THROB_TIMER_MAXIMUM = 6.0f;
    static constexpr float THROB_SIZE = 1.2f;
    static constexpr float THROB_SPEED = 0.5f;
    static constexpr float TOP_BADGE_INTRO_TWEEN_SIZE = 3.0f;
    static constexpr float NORMAL_BADGE_INTRO_TWEEN_SIZE = 1.7f;
    static constexpr float INTRO_TWEEN_DURATION = 0.3f;
    static constexpr float ROLLUP_DURATION = 0.8f;
    static constexpr float TOTAL_CREDITS_SALE_WIDTH = 700.0f;
    static constexpr float SALE_CREDITS_FONT_SIZE_MAX = 70.0f;

    void setIndex(int newIndex, const Ref<BuyCreditsDialog>& dialog, bool buyTwice) override;
    void OnClick();
    void setupWatchToEarnState();
    void setupJackpotIcon(bool isProgressive);
    /// Starts the sale intro of a row on sale.
    void startAnimation();
    Routine saleAnimationRoutine();
    Routine tweenObjectAndForceSize(Ref<SceneObject> target, float scale, float duration);
    void finalizeAnimation();
    /// Puts the shown badges in the free places, in order; one that finds none is hidden.
    void arrangeBadges();

    Ref<RichText> baseCreditsLabel;
    Ref<SceneObject> mostPopular;
    Ref<SceneObject> bestValue;
    Ref<RichText> totalBonusLabel;
    Ref<SceneObject> saleBonusParent;
    Ref<SceneObject> saleBonusPercentageParent;
    Ref<SceneObject> saleBonusMultiplierParent;
    Ref<RichText> saleBonusPercentageLabel;
    Ref<RichText> saleBonusMultiplierLabel;
    Ref<SceneObject> equalsSizer;
    Ref<SceneObject> purchaseInfoParent;
    Ref<ImageButton> buyButton;
    Ref<SceneObject> jackpotIcon;
    Ref<SceneObject> freeCharmIcon;
    Ref<SceneObject> buyAgainButton;
    Ref<SceneObject> badgePlaceOne;
    Ref<SceneObject> badgePlaceTwo;
    Ref<SceneObject> watchToEarnOverlay;
    Ref<RichText> watchToEarnLabel;
    bool isWatchToEarn = false;
    Ref<BuyCreditsDialogNewMVL> dialog;
    int64_t baseCreditsAmount = 0;
    int64_t totalCreditsAmount = 0;
    bool hasSaleAnimationFinished = false;
    float badgeLargeSize = NORMAL_BADGE_INTRO_TWEEN_SIZE;
    Shared<GameTimer> throbTimer;

protected:
    void update() override;

private:
    bool isOnSale() const;
};

} // namespace casino
