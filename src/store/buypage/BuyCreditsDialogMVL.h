#pragma once

#include "store/sales/BuyCreditsDialog.h"

namespace platform {
class Grid;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class VIPIconHandler;

/// The MVL edition's classic buy page: rows placed in the template, the sale's title and banner, the VIP bonus, and
/// side panels for the buy page's progressive jackpot, free charms and the credit sweepstakes.
class BuyCreditsDialogMVL : public BuyCreditsDialog {
public:
    static void describe(Description<BuyCreditsDialogMVL>& type);

    static constexpr float SALE_CELL_HEIGHT = 165.0f;
    static constexpr float SALE_GRID_Y_POSTIION = 300.0f;

    void init() override;
    void close() override;
    /// Shows or hides the jackpot's tooltip.
    void clickInfo();

    Ref<RichText> secureTransactionsLabel;
    Ref<RichText> vipPercentBonusLabel;
    Ref<RichText> saleTitleLabel;
    Ref<Renderer> bannerRenderer;
    Ref<SceneObject> progressiveParent;
    Ref<RichText> progressiveLabel;
    Ref<SceneObject> progressiveToolTip;
    Ref<RichText> progressiveToolTipLabel;
    Ref<Grid> optionsGrid;
    Ref<VIPIconHandler> vipIcon;
    Ref<SceneObject> creditSweepstakesParent;
    Ref<SceneObject> charmsParent;
};

/// The MVL edition's page of the third buy-page experiment: rows made from a row template, whose sale badges pop in
/// one after another once the page is up.
class BuyCreditsDialogNewMVL : public BuyCreditsDialog {
public:
    static void describe(Description<BuyCreditsDialogNewMVL>& type);

    static constexpr float ANIMATION_DELAY = 0.15f;

    void init() override;
    void close() override;
    void onFadeInComplete() override;
    void clickInfo();
    Routine playStaggeredAnimations();

    Ref<RichText> secureTransactionsLabel;
    Ref<RichText> vipPercentBonusLabel;
    Ref<RichText> saleTitleLabel;
    Ref<Renderer> bannerRenderer;
    Ref<SceneObject> progressiveParent;
    Ref<RichText> progressiveLabel;
    Ref<SceneObject> progressiveToolTip;
    Ref<RichText> progressiveToolTipLabel;
    Ref<Grid> optionsGrid;
    Ref<VIPIconHandler> vipIcon;
    Ref<SceneObject> creditSweepstakesParent;
    Ref<SceneObject> charmsParent;
    Ref<SceneObject> optionTemplate;
    bool isOnSale = false;
    bool loadedBackground = false;
    /// Set by a row of this page that started a purchase.
    bool didPressPurchase = false;

protected:
    void update() override;

private:
    void makeRows();
};

} // namespace casino
