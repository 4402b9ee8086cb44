#pragma once

#include "store/buypage/BuyCreditsOptionVIP.h"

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

    Ref<RichText> baseCreditsLabel;
    Ref<SceneObject> mostPopular;
    Ref<SceneObject> bestValue;
    Ref<SceneObject> percentageBonusParent;
    Ref<RichText> percentageBonusLabel;
    Ref<SceneObject> backgroundNormal;
    Ref<SceneObject> backgroundHighlighted;
    List<Ref<SceneObject>> coins;
    List<Ref<SceneObject>> buffIcons;

private:
    Ref<BuyCreditsDialogJXT> dialog;
};

} // namespace casino
