/*
 * Decides whether the starter offer may be shown, fills its dialog with prices, credits and a
 * countdown, and starts the purchase. The sale timer and the purchase flag are static, so they
 * outlast a single dialog and feed isActive and notActiveReason. init calls the virtual
 * setCreditPackageData, where the MVL and JXT layouts first let the base find the package and then
 * adjust or add texts. After that, update refreshes the countdown and watches the back button. The
 * click handlers rely on the package found during init, and cope with there being none.
 */
#include "store/sales/StarterDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Packages.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/EconomyManager.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

using StarterPack = ExperimentWrapper::StarterPackIrka;

REGISTER_COMPONENT(StarterDialog, DialogBase);
REGISTER_COMPONENT(StarterDialogMVL, StarterDialog);
REGISTER_COMPONENT(StarterDialogJXT, StarterDialog);
REGISTER_RESET(StarterDialog);

void StarterDialog::describe(Description<StarterDialog>& type)
{
    type.field("priceOldLabel", &StarterDialog::priceOldLabel)
        .field("priceNewLabel", &StarterDialog::priceNewLabel)
        .field("packCreditsLabel", &StarterDialog::packCreditsLabel)
        .field("timerLabel", &StarterDialog::timerLabel)
        .field("crossoutLine", &StarterDialog::crossoutLine)
        .field("backgroundRenderer", &StarterDialog::backgroundRenderer)
        .method("clickOption1", &StarterDialog::clickOption1)
        .method("clickClose", &StarterDialog::clickClose);
}

void StarterDialogMVL::describe(Description<StarterDialogMVL>& type)
{
    type.field("expireWordLabel", &StarterDialogMVL::expireWordLabel);
}

void StarterDialogJXT::describe(Description<StarterDialogJXT>& type)
{
    type.field("packVIPLabel", &StarterDialogJXT::packVIPLabel)
        .field("packLoyaltyLabel", &StarterDialogJXT::packLoyaltyLabel);
}

std::string StarterDialog::phylumName()
{
    return StarterDialogJXT::PHYLUM_NAME;
}

std::string StarterDialog::imagePath()
{
    return StarterDialogJXT::IMAGE_PATH;
}

// Clearing the timer alone makes isActive false, until a new sale timer is set.
void StarterDialog::resetStaticClassData()
{
    saleTimer = nullptr;
    didPurchase = false;
}

bool StarterDialog::isActive()
{
    // Without a running sale there is nothing to ask the experiment, whose data a game reset may have taken away.
    return saleTimer && !saleTimer->isExpired() && !didPurchase && StarterPack::isInExperiment()
        && sdk::Packages::PaymentsManagerEnabled();
}

// The checks don't exclude one another, so several lines can come back at once; an empty string
// means that none of these four failed.
std::string StarterDialog::notActiveReason()
{
    std::string reason;
    if (!StarterPack::isInExperiment())
        reason += "Not in StarterPackIrka experiment.\n";
    if (didPurchase)
        reason += "Already purchased.\n";
    // The developer tools have always asked the older purchase manager here.
    if (!EconomyManager::PurchasesEnabled())
        reason += "Purchases not enabled in EconomyManager.\n";
    // A missing timer and an expired one give the same reason.
    if (!saleTimer || saleTimer->isExpired())
        reason += "Not within sale timeframe.\n";
    return reason;
}

void StarterDialog::preloadDialogTextures()
{
    if (!imagePath().empty())
        DisplayAsset::preloadTexture(imagePath());
}

void StarterDialog::showDialog(const std::string& motdKey)
{
    const Shared<Dict> args = Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey);
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, imagePath(), args, true, true);
}

void StarterDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // Blanked before setCreditPackageData, which returns early when the package can't be found;
    // the labels then stay empty instead of keeping whatever text the layout came with.
    for (const Ref<RichText>& label : {priceOldLabel, priceNewLabel, packCreditsLabel}) {
        if (label)
            label->setText({});
    }
    setCreditPackageData();
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", GameState::currentStateName(), "view");
    showTimeLeft();
    economyTrackingName = "starter_pack";
}

// Finds the offered package by name and a second one that supplies the former price. If the
// offered package is missing, creditPackage stays null, and the purchase click then does nothing.
void StarterDialog::setCreditPackageData()
{
    const std::string packageName = StarterPack::creditPackageName();
    if (packageName.empty())
        return logError("StarterDialog -- itemName from IRKA was null");
    creditPackage = PurchasablePackage::find(packageName);
    if (!creditPackage)
        return logWarning("StarterDialog -- Cannot find PurchasablePackage: " + packageName);

    const int tier = StarterPack::strikethroughAmount();
    oldPricePackage = PurchasablePackage::findByPriceTier(tier);
    if (!oldPricePackage) {
        // With no package of exactly this tier, the first one in list order at or above it stands
        // in. For a tier of 20 and packages listed as 5, 10, 25, 50, the loop stops at 25. It
        // takes the first match, not the lowest, so the result depends on the order of getAll.
        for (const Shared<PurchasablePackage>& package : PurchasablePackage::getAll()) {
            if (package->priceTier >= tier) {
                oldPricePackage = package;
                break;
            }
        }
    }

    // Without any package of that tier or above there is no former price to show. The two texts differ in their
    // words whatever the prices, so it is the prices that must differ for the former one to be crossed out.
    const std::string oldPrice = oldPricePackage ? oldPricePackage->getLocalizedPrice() : "";
    const std::string newPrice = creditPackage->getLocalizedPrice();
    priceOldLabel->setText(oldPrice.empty() ? "" : Localize::textUpper("was_{0}_no_break", oldPrice));
    priceNewLabel->setText(Localize::textUpper("now_{0}_no_break", newPrice));
    // An offer at 4.99 against a former 9.99 keeps both the old price and its line. If both
    // packages cost 4.99, or no former price was found, the two are hidden, so that no reduction
    // is claimed where there is none.
    if (oldPrice.empty() || oldPrice == newPrice) {
        if (crossoutLine)
            crossoutLine->setActive(false);
        priceOldLabel->sceneObject()->setActive(false);
    }
    // The shown total already includes the experiment's bonus; clickOption1 passes the same
    // percentage to the purchase.
    packCreditsLabel->setText(
        CreditsEconomy::convertCredits(creditPackage->totalCredits(StarterPack::bonusPercent(), false, 0)));
}

void StarterDialogMVL::setCreditPackageData()
{
    StarterDialog::setCreditPackageData();
    // Wraps the amount that the base method has just written into the label, so the base call has
    // to come first.
    if (StarterPack::artPackage() == "design2" && packCreditsLabel)
        packCreditsLabel->setText(Localize::textUpper("purchased_details{0}", packCreditsLabel->text()));
}

void StarterDialogMVL::update()
{
    StarterDialog::update();
    // The base update has just rewritten the remaining time, so the label is hidden after it. The
    // word beside the countdown goes with it.
    if (saleTimer && saleTimer->isExpired()) {
        if (timerLabel)
            timerLabel->sceneObject()->setActive(false);
        if (expireWordLabel)
            expireWordLabel->sceneObject()->setActive(false);
    }
}

void StarterDialogJXT::setCreditPackageData()
{
    StarterDialog::setCreditPackageData();
    // The base method returns normally even when it found no package, so this has to be checked
    // again before the points are read.
    if (!creditPackage)
        return;
    // Both labels show this one number, each in its own wording.
    const std::string points = CommonText::formatNumber(creditPackage->vipPoints());
    if (packVIPLabel)
        packVIPLabel->setText(Localize::text("beginner_special_{0}_new_vip_points_label", points));
    if (packLoyaltyLabel)
        packLoyaltyLabel->setText(Localize::text("plus_{0}_points", points));
}

void StarterDialog::update()
{
    AndroidUtil::checkBackButton(
        GenericDelegate{this, &StarterDialog::clickClose}, TRACK_COUNTER, KINGDOM, phylumName(), "", "", "back");
    showTimeLeft();
}

void StarterDialog::showTimeLeft()
{
    // Called from init as well as update, so the countdown is already right when the dialog first
    // appears. Without a sale timer the label keeps its text.
    if (saleTimer && timerLabel)
        timerLabel->setText(saleTimer->timeRemainingFormatted());
}

void StarterDialog::clickOption1()
{
    if (!creditPackage)
        return;
    creditPackage->makePurchase(StarterPack::bonusPercent(), 0, false, -1, "", 0, "");
    countButton();
}

void StarterDialog::clickClose()
{
    // countButton reads the package's key name, so a dialog that found no package closes without
    // sending a count.
    if (creditPackage)
        countButton();
    Dialog::close(this);
}

// Needs a non-null creditPackage; both click handlers check that before calling.
void StarterDialog::countButton()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", creditPackage->keyName, "buy", "click");
}

} // namespace casino
