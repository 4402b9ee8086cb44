/*
 * Sells the fund during its event, showing the amount before and after the added share. It takes
 * its figures from three places: the fund and package from RainyDay, the share and multiplier from
 * RainyDayEvent, and the fill level from the jar button. All labels are written once, in init, and
 * do not follow later server messages. Without a package, init leaves them alone and the dialog
 * closes after its fade-in.
 */
#include "store/sales/RainyDayEventBuyDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayJarOverlayButton.h"

namespace casino {

REGISTER_COMPONENT(RainyDayEventBuyDialog, DialogBase);

void RainyDayEventBuyDialog::describe(Description<RainyDayEventBuyDialog>& type)
{
    type.field("priceLabel", &RainyDayEventBuyDialog::priceLabel)
        .field("percentageLabel", &RainyDayEventBuyDialog::percentageLabel)
        .field("afterPurchaseMultiplierLabel", &RainyDayEventBuyDialog::afterPurchaseMultiplierLabel)
        .field("slashCoinAmountLabel", &RainyDayEventBuyDialog::slashCoinAmountLabel)
        .field("finalCoinAmountLabel", &RainyDayEventBuyDialog::finalCoinAmountLabel)
        .field("currentPercentageFullLabel", &RainyDayEventBuyDialog::currentPercentageFullLabel)
        .field("backgroundRenderer", &RainyDayEventBuyDialog::backgroundRenderer)
        .method("buyClicked", &RainyDayEventBuyDialog::buyClicked)
        .method("closeClicked", &RainyDayEventBuyDialog::closeClicked);
}

// Does not check the event itself; RainyDayBuyDialog::showDialog comes here only while the event
// is active.
void RainyDayEventBuyDialog::showDialog()
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::SHOW_IMMEDIATELY, true), false, false);
}

void RainyDayEventBuyDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // The price and the purchase are the fund package's; without it there is nothing to offer.
    if (!RainyDay::package) {
        logError("Rainy Day event dialog shown without package defined.");
        // Only noted here; onFadeInComplete does the closing. No view is counted for this case.
        shouldClose = true;
        return;
    }
    // The plain fund, next to the raised amount below: with 80,000 in the fund and 25 percent
    // more, the two labels show 80,000 and 100,000.
    slashCoinAmountLabel->setText(CreditsEconomy::convertCredits(RainyDay::credits, true));
    finalCoinAmountLabel->setText(
        Localize::textTitle("purchased_details{0}", CreditsEconomy::convertCredits(RainyDayEvent::credits(), true)));
    currentPercentageFullLabel->setText(
        Localize::textUpper("rainy_day_{0}_full", CommonText::formatNumber(RainyDayJarOverlayButton::meterPercent)));
    priceLabel->setText(RainyDay::package->getLocalizedPrice());
    percentageLabel->setText(
        Localize::textUpper("{0}_percent", CommonText::formatNumber(RainyDayEvent::percentageMore)));
    // The multiplier is display text and takes no part in either coin amount.
    afterPurchaseMultiplierLabel->setText(
        Localize::textUpper("{0}X", CommonText::formatNumber(RainyDayEvent::afterPurchaseMultiplier)));
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "", "view", 1);
}

void RainyDayEventBuyDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (shouldClose)
        Dialog::close(this);
}

void RainyDayEventBuyDialog::buyClicked()
{
    // The package may have been cleared by a server message since init, so it is tested again. The
    // click is counted either way.
    if (RainyDay::package)
        RainyDay::package->makeRainyDayPurchase();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "buy", "click", 1);
}

void RainyDayEventBuyDialog::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "close", "click", 1);
    Dialog::close(this);
}

void RainyDayEventBuyDialog::update()
{
    // Back counts as a close click too, since it runs the same handler.
    AndroidUtil::checkBackButton(GenericDelegate{this, &RainyDayEventBuyDialog::closeClicked});
}

} // namespace casino
