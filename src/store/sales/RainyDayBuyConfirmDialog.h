#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells the player what buying the rainy-day fund brought, and acknowledges the purchase.
class RainyDayBuyConfirmDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_buy_confirm";
    static constexpr const char* BG_IMAGE_PATH = "rainy_day/Rainy_Day_Buy_Confirm_BG.jpg";

    static void describe(Description<RainyDayBuyConfirmDialog>& type);
    /// The credits have been added by the time it shows.
    static void showDialog(int64_t credits, const std::string& eventId);

    void init() override;
    void close() override {}

    void closeClicked();

    Ref<Renderer> background;
    Ref<RichText> purchasedCreditsAmountLabel;

protected:
    void update() override;
};

} // namespace casino
