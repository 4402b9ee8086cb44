/*
 * Opens the dialog of a limited-time sale, fills its rows with the deal's packages and counts
 * views and closes. showDialog checks the sale, picks art and dialog type, and passes the sale in
 * the dialog's arguments; init takes it back out and calls setPackages, then setLabels. When init
 * finds something missing it sets shouldClose, and onFadeInComplete does the closing. setPackages
 * also gathers the package keys that onFadeInComplete sends with the view count. The MVL and JXT
 * subclasses change what is counted by overriding virtual methods.
 */
#include "store/sales/BRAQSaleDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/MainLobby.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleOption.h"
#include "store/sales/BRAQSaleOptionSdfText.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(BRAQSaleDialog, DialogBase);
REGISTER_COMPONENT(BRAQSaleDialogMVL, BRAQSaleDialog);
REGISTER_COMPONENT(BRAQSaleDialogJXT, BRAQSaleDialog);

void BRAQSaleDialog::describe(Description<BRAQSaleDialog>& type)
{
    // rejectButtonClicked is virtual, and a call through a pointer to member picks the object's
    // own override, so this one binding also serves the MVL and JXT layouts.
    type.field("background", &BRAQSaleDialog::background)
        .field("timerLabel", &BRAQSaleDialog::timerLabel)
        .field("playerVipStatusLabel", &BRAQSaleDialog::playerVipStatusLabel)
        .field("playerVipPointsLabel", &BRAQSaleDialog::playerVipPointsLabel)
        .field("playerInfoTextSizer", &BRAQSaleDialog::playerInfoTextSizer)
        .field("packageOptions", &BRAQSaleDialog::packageOptions)
        .field("saleOptions", &BRAQSaleDialog::saleOptions)
        .method("rejectButtonClicked", &BRAQSaleDialog::rejectButtonClicked);
}

void BRAQSaleDialogJXT::describe(Description<BRAQSaleDialogJXT>& type)
{
    type.field("titleLabel", &BRAQSaleDialogJXT::titleLabel);
}

void BRAQSaleDialog::showDialog(const Shared<BRAQSale>& sale, const std::string& motdKey)
{
    if (!sale) {
        logError("BRAQSaleDialog -- sale is null");
        return;
    }
    // The key and folder are required even when the popcorn variant below replaces both type and
    // texture, so a popcorn sale that lacks either does not open.
    if (!sale->action || sale->dialogTypeKey.empty() || sale->action->imageFolderPath.empty()) {
        logError("Trying to show a sale dialog that is not properly setup.");
        return;
    }
    std::string texture = formatText(BACKGROUND_PATH, sale->action->imageFolderPath);
    std::string type = sale->dialogTypeKey;
    if (sale->saleType == BRAQSale::SaleType::POPCORN && PopcornVariant::isActive()) {
        texture = PopcornVariant::currentBackgroundPath();
        type = PopcornVariant::currentDialogKey();
    }
    const Shared<Dict> args =
        Dict::create(D::SALE, sale, D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey);
    Dialog::instance()->showDialogAfterDownloadingTextures(type, texture, args, true, false);
    sale->markShown();
}

void BRAQSaleDialog::init()
{
    // setLabels reads the player without a null test, so init must not get that far when there is
    // none.
    if (!SlotsPlayer::instance()) {
        logError("BRAQSaleDialog: SlotsPlayer.instance is null... closing");
        shouldClose = true;
        return;
    }
    if (!dialogArgs) {
        logError("BRAQSaleDialog: dialogArgs is null... closing");
        shouldClose = true;
        return;
    }
    sale = dialogArgs->get<Shared<BRAQSale>>(D::SALE);
    if (!sale) {
        logError("BRAQSaleDialog: Somehow managed to open this dialog without a sale... closing");
        shouldClose = true;
        return;
    }
    downloadedTextureToRenderer(background, 0);
    // The message is marked as seen here, even if a check below then cancels the dialog.
    MOTDFramework::markMotdSeen(dialogArgs);
    economyTrackingName = sale->kingdom;
    if (!sale->action) {
        logError("BRAQSaleDialog: BRAQAction is null, this dialog should not have spawned.");
        shouldClose = true;
        return;
    }
    const auto& packages = sale->action->newCreditPackages;
    // Null entries still take a row and are part of the size. With two packageOptions and three
    // saleOptions the deal needs exactly five entries; setPackages relies on this, as it indexes
    // the rows without a bounds check.
    if (!packages.empty() && packages.size() == packageOptions.size() + saleOptions.size()) {
        setPackages(packages);
        setLabels();
    } else {
        logError("BRAQSaleDialog: The BRAQAction packages and the dialog packages do not match, cancelling dialog");
        shouldClose = true;
    }
    Audio::play("minimenuopen0");
}

// Walks both row lists as one: with two packageOptions, entry 1 goes to packageOptions[1] and
// entry 3 to saleOptions[1].
void BRAQSaleDialog::setPackages(const List<Shared<BRAQAction::BRAQCreditPackage>>& packages)
{
    for (size_t i = 0; i < packages.size(); ++i) {
        if (i < packageOptions.size())
            packageOptions[i]->setOption(packages[i], sale);
        else
            saleOptions[i - packageOptions.size()]->setOption(packages[i], sale);
        // A row whose package the store lacks hides itself, and its key is left out.
        if (!packages[i] || !packages[i]->package)
            continue;
        // The comma depends on the string, not on i, so a skipped row leaves no gap: keys "a",
        // none and "c" give "a,c".
        if (!creditPackagesLogString.empty())
            creditPackagesLogString += ",";
        creditPackagesLogString += packages[i]->package->keyName;
    }
}

void BRAQSaleDialog::setLabels()
{
    const Shared<GameTimerRange>& window = sale->action->timerRange;
    if (timerLabel && window && window->isActive())
        timerLabel->setText(window->timeRemainingFormatted());
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<VIPLevel> level = VIPLevel::find(player->vipNewLevel);
    if (playerVipStatusLabel)
        playerVipStatusLabel->setText(Localize::text("vip_member_{0}", level ? level->name : std::string()));
    if (playerVipPointsLabel)
        playerVipPointsLabel->setText(Localize::text("vip_points_{0}", CommonText::formatNumber(player->vipPoints)));
}

void BRAQSaleDialog::update()
{
    // The sale and action are tested again because init may have given up before finding them.
    // Once the window is inactive, the label keeps its last text.
    if (timerLabel && sale && sale->action && sale->action->timerRange && sale->action->timerRange->isActive())
        timerLabel->setText(sale->action->timerRange->timeRemainingFormatted());
    AndroidUtil::checkBackButton(GenericDelegate{this, &BRAQSaleDialog::rejectButtonClicked});
}

void BRAQSaleDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // The view is counted before shouldClose is looked at, so a dialog about to close itself is
    // counted too; its sale may be null then, hence the empty strings.
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, sale ? sale->kingdom : "", creditPackagesLogString, sale ? sale->saleName : "", "", "view", 1);
    if (shouldClose)
        Dialog::close(this);
}

void BRAQSaleDialog::close()
{
    MainLobby::playLobbyMusic();
}

void BRAQSaleDialog::rejectButtonClicked()
{
    Dialog::close(this);
}

// The base runs first because it fills the rows and also builds the string that is cleared here,
// which onFadeInComplete reads later.
void BRAQSaleDialogMVL::setPackages(const List<Shared<BRAQAction::BRAQCreditPackage>>& packages)
{
    BRAQSaleDialog::setPackages(packages);
    // This layout counts its view without the packages.
    creditPackagesLogString.clear();
}

void BRAQSaleDialogMVL::rejectButtonClicked()
{
    // isPopcorn implies a sale, so its name is read below without another test. Popcorn is counted
    // with its name and "click", another kind with an empty name and "no".
    const bool isPopcorn = sale && sale->saleType == BRAQSale::SaleType::POPCORN;
    StatsManager::Instance()->LogCount(TRACK_COUNTER, sale ? sale->kingdom : "", "", isPopcorn ? sale->saleName : "",
        isPopcorn ? "click" : "no", "click", 1);
    Dialog::close(this);
}

void BRAQSaleDialogJXT::rejectButtonClicked()
{
    StatsManager::Instance()->LogCount(
        TRACK_COUNTER, sale ? sale->kingdom : "", "", sale ? sale->saleName : "", "no", "click", 1);
    Dialog::close(this);
    if (!titleLabel || !sale)
        return;
    const std::string key = "special_coin_sale_title_" + sale->saleName;
    titleLabel->setText(Localize::text(Localize::keyExists(key) ? key : "special_coin_sale"));
}

} // namespace casino
