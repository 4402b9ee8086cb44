/*
 * Offers one credit package, or a rewarded video, to a player who is out of credits. showDialog
 * decides whether this dialog or the three-option one appears, and init then picks the content:
 * the video if it is enabled and the template has a place for it, else the first package of the
 * deal, else the default package. The chosen row is kept in creditPackageNew, which the purchase,
 * the statistics and the check after the fade-in all read. Several handlers are virtual, so a
 * subclass can change what is logged or bought while init stays shared.
 */
#include "store/sales/NeedCreditsBRAQDialog.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Packages.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotResourceMap.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/NeedCreditsMultiDialog.h"
#include "store/vip/VIPIconHandler.h"

namespace casino {

namespace {

// Changes x alone and writes the whole vector back, so y and z keep the template's values.
void setLocalX(const Ref<Transform>& transform, float x)
{
    Vec3 position = transform->localPosition();
    position.x = x;
    transform->setLocalPosition(position);
}

// Both conditions are needed by the callers, which log statistics under the key of a game.
bool isGameRunning()
{
    return !GameState::isMainLobby() && GameState::game() != nullptr;
}

} // namespace

REGISTER_COMPONENT(NeedCreditsBRAQDialog, DialogBase);

void NeedCreditsBRAQDialog::describe(Description<NeedCreditsBRAQDialog>& type)
{
    // The template's buyClicked is bound to a wrapper that supplies the dialog's own scene object
    // and then calls the virtual buyClicked, so a subclass override receives the click.
    type.field("creditsParent", &NeedCreditsBRAQDialog::creditsParent)
        .field("creditsLabel", &NeedCreditsBRAQDialog::creditsLabel)
        .field("oldPriceLabel", &NeedCreditsBRAQDialog::oldPriceLabel)
        .field("newPriceLabel", &NeedCreditsBRAQDialog::newPriceLabel)
        .field("crossedOutLine", &NeedCreditsBRAQDialog::crossedOutLine)
        .field("vipCreditsBonus", &NeedCreditsBRAQDialog::vipCreditsBonus)
        .field("vipPoints", &NeedCreditsBRAQDialog::vipPoints)
        .field("vipIconHandler", &NeedCreditsBRAQDialog::vipIconHandler)
        .field("gameTexture", &NeedCreditsBRAQDialog::gameTexture)
        .field("vipOfferInfo", &NeedCreditsBRAQDialog::vipOfferInfo)
        .field("w2eOfferInfo", &NeedCreditsBRAQDialog::w2eOfferInfo)
        .field("w2eRewardLabel", &NeedCreditsBRAQDialog::w2eRewardLabel)
        .field("buttonLabel", &NeedCreditsBRAQDialog::buttonLabel)
        .method("buyClicked", &NeedCreditsBRAQDialog::buyClickedFromTemplate)
        .method("closeClicked", &NeedCreditsBRAQDialog::closeClicked);
}

void NeedCreditsBRAQDialog::showDialog()
{
    // Being in the experiment is not enough: without a three-option deal the player falls through
    // to the single offer below.
    if (ExperimentWrapper::NeedCreditsThreeOptions::isInExperiment() && BRAQAction::findOutOfCreditsThreeDialog()) {
        NeedCreditsMultiDialog::showDialog();
        return;
    }
    if (GameState::isMainLobby()) {
        GenericDialog::showDialog(
            Dict::create(D::TITLE, "Ooops", D::MESSAGE, "You must be in a game (not the lobby) to test this dialog."));
        return;
    }
    const Shared<LobbyGame> game = GameState::game();
    // The picture's path needs the key of the game's group as well as that of the game, so a game
    // without a group gets an empty path.
    const std::string gameImage = game && game->groupInfo
        ? SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "")
        : std::string();
    // The order fixes the texture indices: the game picture is 0, used by init here, and the
    // background is 1, used by subclasses that draw it.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, List<std::string>{gameImage, BACKGROUND_PATH});
}

void NeedCreditsBRAQDialog::init()
{
    action = BRAQAction::findOutOfCreditsDialog();
    economyTrackingName = KINGDOM;
    downloadedTextureToRenderer(gameTexture, 0);
    if (buttonLabel)
        buttonLabel->setText(Localize::textUpper("buy"));

    // These stay empty unless a package is chosen below. The labels are still written from them,
    // so the video offer, or a failed lookup, clears any placeholder text in the template.
    std::string credits;
    std::string newPrice;
    std::string oldPrice;
    std::string vipCredits;
    std::string points;
    const Shared<PurchasablePackage> defaultPackage = PurchasablePackage::find(Glb::NEED_CREDITS_DEFAULT_PACKAGE);
    // Nothing can be offered in this case. The texts stay empty, and onFadeInComplete closes the
    // dialog because there is neither an action nor a row.
    if (!action && !defaultPackage) {
        logError("NeedCreditsBRAQDialog: Couldn't find out of credits BRAQ action! And no default package found.");
    } else if (WatchToEarn::isEnabled() && w2eOfferInfo) {
        if (vipOfferInfo)
            vipOfferInfo->setActive(false);
        w2eOfferInfo->setActive(true);
        w2eRewardLabel->setText(
            Localize::textUpper("purchased_details{0}", CreditsEconomy::convertCredits(WatchToEarn::rewardAmount)));
        if (buttonLabel)
            buttonLabel->setText(Localize::textUpper("watch"));
    } else {
        // The default package is wrapped in a row with a bonus of 0, so the code below treats it
        // like one from a deal. An action whose list is empty leaves the row null.
        if (!action)
            creditPackageNew = makeShared<BRAQAction::BRAQCreditPackage>(defaultPackage, 0, false);
        else if (!action->newCreditPackages.empty())
            creditPackageNew = action->newCreditPackages.front();
        // A row whose package the store does not sell shows nothing and buys nothing.
        if (creditPackageNew && creditPackageNew->package) {
            const Shared<PurchasablePackage>& package = creditPackageNew->package;
            credits = CreditsEconomy::convertCredits(package->totalCredits(creditPackageNew->bonus, false, 0));
            newPrice = package->getLocalizedPrice();
            // The original price is asked for with the bonus plus 100: a bonus of 50 passes 150,
            // and the default package passes 100.
            oldPrice = package->getOriginalLocalizedPrice(creditPackageNew->bonus + 100);
            const int64_t vipBonus = package->bonusVIPCredits();
            // A bonus of zero or less gets its own text instead of an amount.
            vipCredits = vipBonus <= 0
                ? Localize::text("vip_no_credits_bonus")
                : Localize::textUpper("plus_{0}_credits", CreditsEconomy::convertCredits(vipBonus));
            points = Localize::textUpper("plus_{0}_points", CommonText::formatNumber(package->vipPoints()));
        }
    }

    if (vipIconHandler)
        vipIconHandler->setToPlayerLevel();
    creditsLabel->setText(credits);
    newPriceLabel->setText(newPrice);
    oldPriceLabel->setText(oldPrice);
    vipCreditsBonus->setText(vipCredits);
    vipPoints->setText(points);
    if (creditsParent) {
        // The width is measured after the text is set, because it depends on the amount shown.
        // With the label at x 40 and 200 wide, the sum is 240 and the parent moves to -120, half
        // of the group's extent to the left.
        const float x = creditsLabel->transform()->localPosition().x + creditsLabel->bounds().size.x;
        setLocalX(creditsParent, -0.5f * x);
    }
    // With no old price, or one that reads the same as the new, there is no discount to show. The
    // strike-through line and the old price go, and the new price moves to x 0.
    if (oldPrice.empty() || oldPrice == newPrice) {
        if (crossedOutLine)
            crossedOutLine->setActive(false);
        oldPriceLabel->sceneObject()->setActive(false);
        setLocalX(newPriceLabel->transform(), 0);
    }
    Audio::play("minimenuopen0");
}

void NeedCreditsBRAQDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    const bool hasRow = creditPackageNew != nullptr;
    // An action that supplied no row closes the dialog unless the video is enabled. The view is
    // logged after this test, so a dialog that closes itself here logs none.
    if ((action && !hasRow && !WatchToEarn::isEnabled()) || (!action && !hasRow)) {
        Dialog::close(this);
        return;
    }
    if (isGameRunning())
        logViewStats();
}

std::string NeedCreditsBRAQDialog::gameKeyOrDefault()
{
    const std::string key = GameState::gameKey();
    return key.empty() ? "game_not_found" : key;
}

std::string NeedCreditsBRAQDialog::packageKeyOrDefault() const
{
    return creditPackageNew && creditPackageNew->package ? creditPackageNew->package->keyName : "package_not_found";
}

void NeedCreditsBRAQDialog::logViewStats()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, packageKeyOrDefault(), gameKeyOrDefault(), "", "view");
}

void NeedCreditsBRAQDialog::logPurchaseStats()
{
    // A view passes the package in the third argument, but a click passes it in the fifth, where
    // closeClicked passes "close".
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", gameKeyOrDefault(), packageKeyOrDefault(), "click");
}

void NeedCreditsBRAQDialog::buyClicked(Ref<SceneObject> button)
{
    // Covers both a missing row and a row without a package, and no click is logged for either.
    if (!creditPackageNew || !creditPackageNew->package)
        return;
    creditPackageNew->package->makePurchase(creditPackageNew->bonus, 0, false, -1, {}, 0, {});
    logPurchaseStats();
}

void NeedCreditsBRAQDialog::closeClicked()
{
    Dialog::close(this);
    if (isGameRunning())
        StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", GameState::gameKey(), "close", "click");
}

void NeedCreditsBRAQDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &NeedCreditsBRAQDialog::closeClicked}, TRACK_COUNTER,
        "android_dialog", "ooc", "", "", "back");
}

} // namespace casino
