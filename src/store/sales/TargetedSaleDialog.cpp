/*
 * Presents the current targeted deal and sells the package in its first row. showDialog finds the
 * deal and downloads its background, then init finds it again and showOffer fills the labels. Once
 * faded in, the dialog closes itself if there is nothing to buy; after that update counts down and
 * closes it when the deal's window ends. Declining, going back and expiry all pass through
 * closeWithoutPurchase, which counts a single rejection however many of them happen.
 */
#include "store/sales/TargetedSaleDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(TargetedSaleDialog, DialogBase);

void TargetedSaleDialog::describe(Description<TargetedSaleDialog>& type)
{
    type.field("messageLabel", &TargetedSaleDialog::messageLabel)
        .field("creditsLabel", &TargetedSaleDialog::creditsLabel)
        .field("originalPriceLabel", &TargetedSaleDialog::originalPriceLabel)
        .field("newPriceLabel", &TargetedSaleDialog::newPriceLabel)
        .field("timeRemainingLabel", &TargetedSaleDialog::timeRemainingLabel)
        .field("crossoutLine", &TargetedSaleDialog::crossoutLine)
        .field("creditsParent", &TargetedSaleDialog::creditsParent)
        .field("background", &TargetedSaleDialog::background)
        .field("offerEndsSoonLabel", &TargetedSaleDialog::offerEndsSoonLabel)
        .field("vipBonusLabel", &TargetedSaleDialog::vipBonusLabel)
        .method("acceptClicked", &TargetedSaleDialog::acceptClicked)
        .method("rejectClicked", &TargetedSaleDialog::rejectClicked);
}

void TargetedSaleDialog::showDialog(const std::string& motdKey)
{
    const Shared<BRAQAction> deal = BRAQAction::findTargetedSale();
    if (!deal)
        return;
    // The deal's folder fills the placeholder, so a folder "sales/a" loads "sales/a/DialogBG.png".
    // The dialog is tied to the lobby only when it is opened from there.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
        formatText(BACKGROUND_PATH, deal->imageFolderPath),
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void TargetedSaleDialog::init()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const std::string name = player && player->socialMember ? player->socialMember->fullName() : std::string();
    messageLabel->setText(Localize::textUpper("special_deal_for_you_{0}", name));

    // Looked up anew, since the deal may have ended while the background was downloading. If it
    // has, action stays empty, canOffer is false and the dialog closes after its fade.
    action = BRAQAction::findTargetedSale();
    if (!action)
        logError("No targeted sale BRAQAction found!");
    else
        showOffer();

    downloadedTextureToUITexture(background, 0);
    economyTrackingName = KINGDOM;
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void TargetedSaleDialog::showOffer()
{
    std::string credits, price, originalPrice, vipText;
    if (!action->newCreditPackages.empty()) {
        creditPackageNew = action->newCreditPackages.front();
        if (const Shared<PurchasablePackage> package = creditPackageNew ? creditPackageNew->package : nullptr) {
            // The same bonus feeds the credits shown, the former price and the purchase in
            // acceptClicked. Keep them together, or the player is shown something other than what
            // is bought.
            const int bonus = creditPackageNew->bonus;
            credits = CreditsEconomy::convertCredits(package->totalCredits(bonus, false, 0), true);
            price = package->getLocalizedPrice();
            originalPrice = package->getOriginalLocalizedPrice(bonus);
            vipText =
                Localize::textUpper("plus_{0}_points", CreditsEconomy::convertCredits(package->vipPoints(), true));
            // VIP credits are optional and go in front of the points, separated by a slash;
            // without them the text is the points alone.
            if (const int64_t vipCredits = package->bonusVIPCredits(); vipCredits > 0)
                vipText = Localize::textUpper("plus_{0}_credits", CreditsEconomy::convertCredits(vipCredits, true))
                    + " / " + vipText;
        } else {
            // The deal table keeps a row whose package the store lacks; such an offer cannot be shown or bought.
            logWarning("The targeted sale's package " + std::string(creditPackageNew ? "is unknown" : "is missing")
                + "; the offer is refused.");
        }
    }
    // A former price is worth striking out only if it differs from the current one. This also
    // hides it when no package was found, as both strings are then empty.
    if (originalPrice.empty() || originalPrice == price) {
        crossoutLine->setActive(false);
        originalPriceLabel->sceneObject()->setActive(false);
    }
    creditsLabel->setText(credits);
    newPriceLabel->setText(price);
    originalPriceLabel->setText(originalPrice);
    vipBonusLabel->setText(vipText);

    // Centres the credits group by shifting its parent left by half of the label's offset plus its
    // width: an offset of 40 and a width of 300 give an x of -170. It has to follow setText,
    // because the width depends on the text.
    const Vec3 labelPosition = creditsLabel->transform()->localPosition();
    Vec3 parentPosition = creditsParent->localPosition();
    parentPosition.x = -0.5f * (labelPosition.x + WidgetExt::getLabelPixelSize(creditsLabel).x);
    creditsParent->setLocalPosition(parentPosition);

    // The countdown's whole parent is switched, not just its label, and exactly one of the
    // countdown and the "ends soon" notice is shown.
    const bool isRunning = action->timerRange && action->timerRange->isActive();
    timeRemainingLabel->transform()->parent()->sceneObject()->setActive(isRunning);
    offerEndsSoonLabel->setActive(!isRunning);
    if (isRunning)
        timeRemainingLabel->setText(action->timerRange->timeRemainingFormatted());
}

bool TargetedSaleDialog::canOffer() const
{
    return action && creditPackageNew && creditPackageNew->package;
}

// Refuses an offer that lacks a deal or a package. It returns before the count, so a view is
// recorded only for an offer that could be bought.
void TargetedSaleDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (!canOffer()) {
        Dialog::close(this);
        return;
    }
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageName(), "", "", "view", 1);
}

void TargetedSaleDialog::update()
{
    if (action && !isRejected) {
        // A deal without a timer is treated as expired. Once isRejected is set this block is
        // skipped, so a dialog already closing is neither closed nor logged again.
        if (!action->timerRange || !action->timerRange->isActive()) {
            closeWithoutPurchase();
            logWarning("BRAQ Expired:  " + action->imageFolderPath);
            return;
        }
        timeRemainingLabel->setText(action->timerRange->timeRemainingFormatted());
    }
    AndroidUtil::checkBackButton(GenericDelegate{this, &TargetedSaleDialog::backClicked}, TRACK_COUNTER, "zero_balance",
        "back", StatsManager::getGameTheme(), StatsManager::getGameName(), "back");
}

void TargetedSaleDialog::backClicked()
{
    closeWithoutPurchase();
}

// Falls back to an empty name because a rejection can be counted while there is no package.
std::string TargetedSaleDialog::packageName() const
{
    return creditPackageNew && creditPackageNew->package ? creditPackageNew->package->keyName : std::string();
}

void TargetedSaleDialog::acceptClicked()
{
    // The button may be pressed before onFadeInComplete has had the chance to close an empty
    // offer.
    if (!canOffer())
        return;
    creditPackageNew->package->makePurchase(
        creditPackageNew->bonus, NewEconomyManager::REBUY_NONE, false, -1, {}, 0, {});
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageName(), "", "", "accept", 1);
}

void TargetedSaleDialog::rejectClicked()
{
    closeWithoutPurchase();
}

void TargetedSaleDialog::closeWithoutPurchase()
{
    if (isRejected)
        return;
    // Set before closing, so that any further call stops at the test above.
    isRejected = true;
    Dialog::close(this);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageName(), "", "", "reject", 1);
}

void TargetedSaleDialog::close()
{
    // Detach the texture first, so the widget is not left pointing at one that has been destroyed.
    if (background)
        background->setMainTexture(nullptr);
    destroyDownloadedTextures();
}

} // namespace casino
