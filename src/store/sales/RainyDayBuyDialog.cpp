/*
 * Sells the rainy-day fund outside its event, in one of two layouts. showDialog hands over to the
 * event's offer while the event runs; otherwise it loads the textures that init will pick by
 * index. init chooses the layout from the experiment and from whether the server named a former
 * price. Buying goes through the fund's package, and a dialog that opened without one closes
 * itself after fading in.
 */
#include "store/sales/RainyDayBuyDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayEventBuyDialog.h"
#include "store/sales/RainyDayJarOverlayButton.h"
#include "store/vip/VIPIconHandler.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(RainyDayBuyDialog, DialogBase);

void RainyDayBuyDialog::describe(Description<RainyDayBuyDialog>& type)
{
    type.field("background", &RainyDayBuyDialog::background)
        .field("creditsAmountLabel", &RainyDayBuyDialog::creditsAmountLabel)
        .field("oldDialogParent", &RainyDayBuyDialog::oldDialogParent)
        .field("priceLabelForOldDialog", &RainyDayBuyDialog::priceLabelForOldDialog)
        .field("jarFullPctLabelForOldDialog", &RainyDayBuyDialog::jarFullPctLabelForOldDialog)
        .field("newDialogParent", &RainyDayBuyDialog::newDialogParent)
        .field("oldPriceParent", &RainyDayBuyDialog::oldPriceParent)
        .field("newPriceParent", &RainyDayBuyDialog::newPriceParent)
        .field("oldPriceLabel", &RainyDayBuyDialog::oldPriceLabel)
        .field("priceLabel", &RainyDayBuyDialog::priceLabel)
        .field("redSaleBadge", &RainyDayBuyDialog::redSaleBadge)
        .field("vipParent", &RainyDayBuyDialog::vipParent)
        .field("vipIcon", &RainyDayBuyDialog::vipIcon)
        .field("vipPercentBonusLabel", &RainyDayBuyDialog::vipPercentBonusLabel)
        .method("buyClicked", &RainyDayBuyDialog::buyClicked)
        .method("closeClicked", &RainyDayBuyDialog::closeClicked);
}

void RainyDayBuyDialog::showDialog()
{
    if (RainyDayEvent::isActive()) {
        RainyDayEventBuyDialog::showDialog();
        return;
    }
    // The order matters: init takes the background at index 0 and the badge at index 1.
    List<std::string> textures = {BG_IMAGE_PATH};
    // The badge is loaded for everyone in the experiment, even with no former price, because that
    // is decided later, in init.
    if (!ExperimentWrapper::RainyDay::shouldUseOldLogic())
        textures.push_back(RED_SALE_BADGE_PATH);
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, textures, Dict::create(D::SHOW_IMMEDIATELY, true), false, false);
}

void RainyDayBuyDialog::init()
{
    downloadedTextureToRenderer(background, 0);
    Audio::play("minimenuopen0");
    vipIcon->setToPlayerLevel();
    const Shared<VIPLevel> level = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel);
    // An unknown level shows 0, as vipRaisedCredits also assumes, so label and amount agree: at 20
    // percent, a fund of 50,000 is shown as 60,000.
    vipPercentBonusLabel->setText(
        Localize::text("plus_{0}_percent_more", CommonText::formatNumber(level ? level->purchaseBonusPct : 0)));
    if (!RainyDay::package) {
        logError("Rainy Day dialog shown without package defined.");
        // Closing waits for onFadeInComplete. The return also skips the view count, so an offer
        // that could not be made is not counted as seen.
        shouldClose = true;
        return;
    }

    const bool isOldRule = ExperimentWrapper::RainyDay::shouldUseOldLogic();
    // A former price counts only under the experiment, which is also when showDialog loads the
    // badge that the sale layout needs.
    const bool isOnSale = !isOldRule && RainyDay::oldPackage;
    // Exactly one of the two layouts is active. A player in the experiment without a former price
    // gets the old layout, with the VIP part added to it.
    oldDialogParent->setActive(!isOnSale);
    newDialogParent->setActive(isOnSale);
    vipParent->setActive(!isOldRule);
    if (isOnSale) {
        downloadedTextureToRenderer(redSaleBadge, 1);
        priceLabel->setText(RainyDay::package->getLocalizedPrice());
        oldPriceLabel->setText(RainyDay::oldPackage->getLocalizedPrice());
    } else {
        priceLabelForOldDialog->setText(RainyDay::package->getLocalizedPrice());
        jarFullPctLabelForOldDialog->setText(
            Localize::text("rainy_day_{0}_full", RainyDayJarOverlayButton::meterPercent));
    }
    // This follows the same rule as RainyDay::offeredCredits outside the event. Change both
    // together, or the jar's tooltip will promise a different amount.
    creditsAmountLabel->setText(
        CreditsEconomy::convertCredits(isOldRule ? RainyDay::credits : RainyDay::vipRaisedCredits(), true));
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
}

void RainyDayBuyDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Set by init when there was no package to sell.
    if (shouldClose)
        Dialog::close(this);
}

void RainyDayBuyDialog::buyClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "buy", "click", 1);
    // Checked again at the click, since a server message can clear the package while the dialog is
    // open.
    if (RainyDay::package)
        RainyDay::package->makeRainyDayPurchase();
}

void RainyDayBuyDialog::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "close", "click", 1);
    Dialog::close(this);
}

void RainyDayBuyDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &RainyDayBuyDialog::closeClicked});
}

} // namespace casino
