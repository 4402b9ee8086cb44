#pragma once

#include "store/buypage/BuyCreditsOptionVIP.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class BuyCreditsDialogJXT;

/// A row of the JXT page: base credits and total, the sale's percent badge, the best-value and most-popular tags,
/// coin art by place, and the buy-page perk's buff icon.
class BuyCreditsOptionJXT : public BuyCreditsOptionVIP {
public:
    static void describe(Description<BuyCreditsOptionJXT>& type);

    static constexpr const char* AUDIO_EXTRA_PERCENT = "ExtraPercentageIconBuyPage";
    static constexpr const char* AUDIO_COIN_PREFIX = "NewCoinAmount";
    static constexpr const char* AUDIO_COIN_POSTFIX = "BuyPage";
    static constexpr const char* AUDIO_BEST_VALUE = "TabBestValueBuyPage";
    static constexpr const char* AUDIO_MOST_POPULAR = "TabMostPopularBuyPage";

    void setIndex(int newIndex, const Ref<BuyCreditsDialog>& dialog, bool buyTwice) override;
    void OnClick();
    /// Shows the buff icon at `iconIndex` where the row's package brings a perk.
    void setBuffIcon(int iconIndex);
    /// Of the coin art, shows only the picture of this place.
    void initCoins(int activeIndex);
    /// The second buy page's numbers and art: the struck-out total, the tags' and the panel's animations, the sale's
    /// sounds and a rollup that starts later the lower the row sits.
    void applyV2(int newIndex, bool shouldHighlight, int64_t creditsAmount);
    Routine delayedRollup(int64_t baseCreditsAmount, int64_t creditsAmount, float waitBeforeStart);

    Ref<RichText> baseCreditsLabel;
    Ref<SceneObject> mostPopular;
    Ref<SceneObject> bestValue;
    Ref<SceneObject> percentageBonusParent;
    Ref<RichText> percentageBonusLabel;
    Ref<SceneObject> backgroundNormal;
    Ref<SceneObject> backgroundHighlighted;
    List<Ref<SceneObject>> coins;
    List<Ref<SceneObject>> buffIcons;
    Ref<Animator> panelAnimator;
    Ref<Animator> tagAnimator;
    Ref<SceneObject> crossedOutContainer;
    Ref<SceneObject> glowPanel;
    List<Ref<SceneObject>> shiftObjects;
    List<float> xShiftValues;

    // The row's template may change these.
    float ANIMATION_DELAY = 0.25f;
    float TAG_ANIMATION_DELAY = 0.15f;
    float CREDITS_OFFSET = 40;
    float ROLL_UP_DELAY = 1.5f;
    float Z_ORDER_OFFSET = -5;

    /// The sale's sound plays once in the life of the process.
    static inline bool hasSaleAudioPlayed = false;

private:
    Ref<BuyCreditsDialogJXT> dialog;
};

} // namespace casino
