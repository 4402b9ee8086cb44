/*
 * Shows the perk offer in one of two wordings, chosen by the flag that showDialog stores under
 * OPTION and init reads back. init sets the texts and the timer, then update keeps the timer and
 * the back button going for as long as a player instance exists. When the event ends while the
 * dialog is open, updateTimer closes it.
 */
#include "store/sales/BuyPagePerkMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/BuyPagePerk.h"

namespace casino {

REGISTER_COMPONENT(BuyPagePerkMOTD, DialogBase);

void BuyPagePerkMOTD::describe(Description<BuyPagePerkMOTD>& type)
{
    type.field("timerLabel", &BuyPagePerkMOTD::timerLabel)
        .field("titleTextLabel", &BuyPagePerkMOTD::titleTextLabel)
        .field("motdInfoTextLabel", &BuyPagePerkMOTD::motdInfoTextLabel)
        .field("backgroundRenderer", &BuyPagePerkMOTD::backgroundRenderer)
        .field("logoRenderer", &BuyPagePerkMOTD::logoRenderer)
        .method("clickBuyNow", &BuyPagePerkMOTD::clickBuyNow)
        .method("clickClose", &BuyPagePerkMOTD::clickClose);
}

void BuyPagePerkMOTD::showDialog(bool isEventExpiryDialog, const std::string& motdKey)
{
    const Shared<Dict> args = Dict::create(
        D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey, D::OPTION, isEventExpiryDialog);
    // The order of the paths matters: init takes the background by index 0 and the logo by index
    // 1.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
        List<std::string>{
            "misc_dialogs/buy_page_perk/Panel MOTD Bkgd.png", "misc_dialogs/buy_page_perk/Icon Perks.png"},
        args);
}

void BuyPagePerkMOTD::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(logoRenderer, 1);
    // Without a player the rest of the setup is skipped, and isValidPlayer has cleared isWorking,
    // so update does nothing from then on.
    if (!isValidPlayer())
        return;
    isEventExpiryDialog = dialogArgs->getWithDefault(D::OPTION, false);
    statKey = isEventExpiryDialog ? "buy_again" : "motd";
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, statKey, "", "view", "", 1);
    updateText();
    updateTimer();
    // Set after the first updateTimer call, so a dialog opened once the event is over stays open;
    // only an event that ends while it is shown closes it.
    shouldCloseOnExpiration = BuyPagePerk::isActive();
    MOTDFramework::markMotdSeen(dialogArgs);
}

bool BuyPagePerkMOTD::isValidPlayer()
{
    if (SlotsPlayer::instance())
        return true;
    isWorking = false;
    logError("BuyPagePerkMOTD: SlotsPlayer.instance is null somehow.");
    return false;
}

void BuyPagePerkMOTD::updateText()
{
    titleTextLabel->setText(Localize::textUpper(isEventExpiryDialog ? "get_another_perk" : "buy_page_perk_title"));
    motdInfoTextLabel->setText(
        Localize::text(isEventExpiryDialog ? "buy_page_perk_expired_description" : "buy_page_perk_description"));
}

void BuyPagePerkMOTD::updateTimer()
{
    if (BuyPagePerk::isActive()) {
        if (timerLabel)
            timerLabel->setText(BuyPagePerk::timerRange->timeRemainingFormatted());
    } else if (shouldCloseOnExpiration) {
        // Cleared before closing so that later updates do not ask for the close again.
        shouldCloseOnExpiration = false;
        Dialog::close(this);
    }
}

void BuyPagePerkMOTD::clickBuyNow()
{
    // The dialog closes in any case, but the click is counted and the buy page opened only while
    // the event still runs.
    Dialog::close(this);
    if (!BuyPagePerk::isActive())
        return;
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, statKey, "", "buy_now", "click", 1);
    BuyCreditsDialog::showDialog("", false);
}

void BuyPagePerkMOTD::clickClose()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, statKey, "", "close", "click", 1);
    Dialog::close(this);
}

void BuyPagePerkMOTD::update()
{
    if (!isWorking || !isValidPlayer())
        return;
    AndroidUtil::checkBackButton(GenericDelegate{this, &BuyPagePerkMOTD::clickClose});
    updateTimer();
}

} // namespace casino
