#pragma once

#include "store/buypage/BuyCreditsOptionVIP.h"

namespace platform {
class ImageButton;
class Sprite;
} // namespace platform

namespace casino {

class BuyCreditsDialogMVL;
class CoinStacker;

/// A row of the MVL classic page: base credits and total, the sale's percent on a highlighted background, a taller
/// row during a sale, the jackpot and free-charm icons and growing coin stacks. The first place can offer a video.
class BuyCreditsOptionMVL : public BuyCreditsOptionVIP {
public:
    static void describe(Description<BuyCreditsOptionMVL>& type);

    static constexpr const char* W2E_BUTTON_SPRITE = "Blue Panel Stretchy";
    static constexpr float SALE_HEIGHT = 165.0f;

    void setIndex(int newIndex, const Ref<BuyCreditsDialog>& dialog, bool buyTwice) override;
    void OnClick();
    /// Makes this the row that plays a video for credits.
    void setupWatchToEarnState();
    void setupJackpotIcon(bool isProgressive);
    Routine animateCoinStacks();

    Ref<RichText> baseCreditsLabel;
    Ref<SceneObject> mostPopular;
    Ref<SceneObject> bestValue;
    Ref<SceneObject> percentageBonusParent;
    Ref<RichText> percentageBonusLabel;
    Ref<SceneObject> watchToEarnOverlay;
    Ref<RichText> watchToEarnLabel;
    Ref<SceneObject> purchaseInfoParent;
    Ref<ImageButton> buyButton;
    Ref<SceneObject> jackpotIcon;
    Ref<SceneObject> freeCharmIcon;
    Ref<CoinStacker> coinStacker;
    Ref<Sprite> highlightedBackground;
    bool isWatchToEarn = false;
    Ref<BuyCreditsDialogMVL> dialog;
};

} // namespace casino
