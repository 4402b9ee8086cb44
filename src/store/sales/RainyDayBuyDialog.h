#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class VIPIconHandler;

/// Offers the rainy-day fund for the price of its package. Outside the experiment it shows the fund as it is; in it,
/// with the player's VIP bonus, and against a struck-out price when the server names one.
class RainyDayBuyDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_buy";
    static constexpr const char* KINGDOM = "rainy_day_fund";
    static constexpr const char* BG_IMAGE_PATH = "rainy_day/Rainy_Day_Buy_BG.jpg";
    static constexpr const char* RED_SALE_BADGE_PATH = "rainy_day/Red_Sale_Badge.png";

    static void describe(Description<RainyDayBuyDialog>& type);
    /// During the event, the event's offer opens instead.
    static void showDialog();

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    void buyClicked();
    void closeClicked();

    Ref<Renderer> background;
    Ref<RichText> creditsAmountLabel;
    Ref<SceneObject> oldDialogParent;
    Ref<RichText> priceLabelForOldDialog;
    Ref<RichText> jarFullPctLabelForOldDialog;
    Ref<SceneObject> newDialogParent;
    Ref<SceneObject> oldPriceParent;
    Ref<SceneObject> newPriceParent;
    Ref<RichText> oldPriceLabel;
    Ref<RichText> priceLabel;
    Ref<Renderer> redSaleBadge;
    Ref<SceneObject> vipParent;
    Ref<VIPIconHandler> vipIcon;
    Ref<RichText> vipPercentBonusLabel;

protected:
    void update() override;

private:
    bool shouldClose = false;
};

} // namespace casino
