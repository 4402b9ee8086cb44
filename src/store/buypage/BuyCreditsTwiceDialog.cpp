/*
 * Runs the offer to buy a package again, from priming to purchase or dismissal. The offer lives in
 * static fields, so primeBuyTwice can store it before any dialog exists, and init later fills the
 * labels from it and marks it as used. While the dialog is open, instance lets vipLevelChanged
 * reach it and roll the credits to a new total. Closing by click or back button drops the package,
 * whereas buying keeps it.
 */
#include "store/buypage/BuyCreditsTwiceDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/base/Reset.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/BuyCreditsConfirmationDialog.h"
#include "store/purchases/PurchasablePackage.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsTwiceDialog, DialogBase);
REGISTER_RESET(BuyCreditsTwiceDialog);

void BuyCreditsTwiceDialog::describe(Description<BuyCreditsTwiceDialog>& type)
{
    type.field("messageLabel", &BuyCreditsTwiceDialog::messageLabel)
        .field("creditsLabel", &BuyCreditsTwiceDialog::creditsLabel)
        .field("descriptionLabel", &BuyCreditsTwiceDialog::descriptionLabel)
        .field("moreCreditsLabel", &BuyCreditsTwiceDialog::moreCreditsLabel)
        .field("moreVIPLabel", &BuyCreditsTwiceDialog::moreVIPLabel)
        .field("costLabel", &BuyCreditsTwiceDialog::costLabel)
        .field("background", &BuyCreditsTwiceDialog::background)
        .method("buyClicked", &BuyCreditsTwiceDialog::buyClicked)
        .method("closeClicked", &BuyCreditsTwiceDialog::closeClicked);
}

void BuyCreditsTwiceDialog::resetStaticClassData()
{
    // bonusPercentage can keep its old value: it is read only while there is a package, and
    // primeBuyTwice sets the two together.
    primed = false;
    creditPackage = nullptr;
}

void BuyCreditsTwiceDialog::showDialog(const Shared<Dict>& args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, BACKGROUND_IMAGE, args, false, false);
}

void BuyCreditsTwiceDialog::primeBuyTwice(const Shared<PurchasablePackage>& package, int bonusPercent)
{
    creditPackage = package;
    bonusPercentage = bonusPercent;
    primed = package != nullptr;
}

void BuyCreditsTwiceDialog::vipLevelChanged()
{
    // Holds the dialog for the length of the update, and does nothing when none is open.
    if (const Held<BuyCreditsTwiceDialog> dialog = instance) {
        logInfo("BuyCreditsTwiceDialog - vipLevelChanged. Updating UI.");
        dialog->updateNextPurchase();
    }
}

std::string BuyCreditsTwiceDialog::packageKey() const
{
    return creditPackage ? creditPackage->keyName : std::string();
}

void BuyCreditsTwiceDialog::init()
{
    logInfo("BuyCreditsTwiceDialog::init - Showing.");
    downloadedTextureToUITexture(background, 0);
    // One offer replaces one confirmation.
    primed = false;
    WidgetExt::enableAllMouseInput();
    // The offer is already used up here, even when there is no package to show. In that case
    // instance stays unset too, so a VIP level change will not touch the unfilled labels.
    if (!creditPackage)
        return;

    messageLabel->setText(Localize::text(
        "purchased_credits_{0}", CommonText::formatNumber(dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0))));
    creditsLabel->setText(CreditsEconomy::convertCredits(SlotsPlayer::instance()->credits->amount, true));
    updateNextPurchase();
    descriptionLabel->setText(
        Localize::text("rebuy_msg_{0}_{1}", Glb::mobileBuyTwiceMultiplier, creditPackage->getLocalizedPrice()));
    moreVIPLabel->setText(Localize::text("plus_{0}_vip_points", creditPackage->vipPoints()));
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, KINGDOM, packageKey(), StatsManager::getGameTheme(), StatsManager::getGameName(""), "view", 1);
    economyTrackingName = KINGDOM;
    instance = Held<BuyCreditsTwiceDialog>(this);
}

void BuyCreditsTwiceDialog::finishCoinRollup()
{
    // Jumps the label to the end of the running rollup: coinOldValue holds that rollup's target,
    // not its start, from the moment updateNextPurchase has started it.
    if (!coinRollup)
        return;
    StopCoroutine(coinRollup);
    coinRollup = nullptr;
    updateCoinTotal(coinOldValue);
}

void BuyCreditsTwiceDialog::updateNextPurchase()
{
    if (!creditPackage)
        return;
    costLabel->setText(creditPackage->getLocalizedPrice());
    // Must come before coinOldValue changes, or the label would jump to the wrong total. With a
    // multiplier of 2, a package of 1000 rolls from 0 to 2000. If a new VIP level makes it 1100,
    // the label is first set to 2000 and then rolls on to 2200.
    finishCoinRollup();
    const int64_t target = creditPackage->totalCredits(bonusPercentage, false, 0) * Glb::mobileBuyTwiceMultiplier;
    coinRollup = StartCoroutine(SlotUtils::rollup(coinOldValue, target,
        RollupDelegate{this, &BuyCreditsTwiceDialog::updateCoinTotal}, false, 2.0f, true, true, {}, {}, true));
    coinOldValue = target;
}

void BuyCreditsTwiceDialog::updateCoinTotal(int64_t newValue)
{
    moreCreditsLabel->setText(CreditsEconomy::convertCredits(newValue, true) + " " + Localize::text("coins"));
}

void BuyCreditsTwiceDialog::buyClicked()
{
    primed = false;
    if (!creditPackage)
        return;
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageKey(), StatsManager::getGameTheme(),
        StatsManager::getGameName(""), "click_buy", 1);
    // Sends -1 where a row of the buy page sends its index, and a sale percent of 0, so the rebuy
    // earns the primed bonus but no sale.
    creditPackage->makePurchase(bonusPercentage, NewEconomyManager::REBUY_STAGE_TWO, false, -1, {}, 0, {});
}

void BuyCreditsTwiceDialog::closeClicked()
{
    Dialog::close(this);
    BuyCreditsConfirmationDialog::ratingPrompt();
    // The click is counted before the package is cleared, since packageKey reads the key from it.
    if (creditPackage)
        StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageKey(), StatsManager::getGameTheme(),
            StatsManager::getGameName(""), "click_close", 1);
    primed = false;
    creditPackage = nullptr;
    bonusPercentage = 0;
}

void BuyCreditsTwiceDialog::update()
{
    // The back button goes through closeClicked, so it clears the offer and counts the close just
    // as a click does.
    AndroidUtil::checkBackButton(GenericDelegate{this, &BuyCreditsTwiceDialog::closeClicked});
}

void BuyCreditsTwiceDialog::close()
{
    // Stops the rollup so that it no longer writes to the label, then clears instance so that
    // vipLevelChanged cannot reach a closed dialog.
    finishCoinRollup();
    instance = nullptr;
}

} // namespace casino
