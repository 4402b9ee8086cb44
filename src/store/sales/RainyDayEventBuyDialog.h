/*
 * Declares the event's version of the fund offer, which RainyDayBuyDialog and RainyDayEventMOTD
 * open.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Offers the rainy-day fund during its event, with the share more that the event adds.
class RainyDayEventBuyDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_event_buy";
    // Shared with RainyDayEventMOTD; the phylum below tells the two apart in the statistics.
    static constexpr const char* KINGDOM = "rainy_day_fund_event";
    static constexpr const char* PHYLUM = "percent_more_buy_dialog";
    static constexpr const char* BACKGROUND_PATH = "rainy_day_event/Rainy_Day_Event_Buy_BG.png";

    static void describe(Description<RainyDayEventBuyDialog>& type);
    static void showDialog();

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    void buyClicked();
    void closeClicked();

    Ref<RichText> priceLabel;
    Ref<RichText> percentageLabel;
    Ref<RichText> afterPurchaseMultiplierLabel;
    // The fund without the event's share.
    Ref<RichText> slashCoinAmountLabel;
    // The fund with the event's share, which is what buying pays.
    Ref<RichText> finalCoinAmountLabel;
    Ref<RichText> currentPercentageFullLabel;
    Ref<Renderer> backgroundRenderer;

protected:
    void update() override;

private:
    // Set in init when the fund has no package, and acted on once the fade-in ends.
    bool shouldClose = false;
};

} // namespace casino
