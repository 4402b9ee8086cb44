/*
 * Shows a jackpot win and pays it on close. showDialog passes the amount in the arguments, and
 * init either shows it and resets the pool or sets shouldClose, on which onFadeInComplete closes
 * the dialog. The amount is held in credits until closeClicked adds it to the player's balance and
 * clears it.
 */
#include "store/sales/BuyCreditsProgressiveWinDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsProgressiveWinDialog, DialogBase);

void BuyCreditsProgressiveWinDialog::describe(Description<BuyCreditsProgressiveWinDialog>& type)
{
    type.field("poolAmountLabel", &BuyCreditsProgressiveWinDialog::poolAmountLabel)
        .field("backgroundRenderer", &BuyCreditsProgressiveWinDialog::backgroundRenderer)
        .method("closeClicked", &BuyCreditsProgressiveWinDialog::closeClicked);
}

void BuyCreditsProgressiveWinDialog::showDialog(int64_t credits)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::TOTAL_CREDITS, credits, D::SHOW_IMMEDIATELY, true), false, true);
}

void BuyCreditsProgressiveWinDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    if (!ProgressiveJackpot::buyCreditsJackpot) {
        logError("BuyCreditsProgressiveWinDialog -- ProgressiveJackpot.buyCreditsJackpot is null.");
        // Closing is put off to onFadeInComplete; credits is still 0 here, so closeClicked would
        // pay nothing either.
        shouldClose = true;
        return;
    }
    credits = dialogArgs->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0);
    // Nothing to pay: the pool is not restarted and no view is counted for a win that was never shown.
    if (credits == 0) {
        logError("BuyCreditsProgressiveWinDialog -- credits is 0.");
        shouldClose = true;
        return;
    }
    // The win came in through the arguments, so restarting the pool does not change the amount
    // shown or paid.
    ProgressiveJackpot::buyCreditsJackpot->reset();
    poolAmountLabel->setText(CreditsEconomy::convertCredits(credits, true));
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
}

void BuyCreditsProgressiveWinDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (shouldClose)
        Dialog::close(this);
}

// A win of 0 skips the payment but still closes and logs the click. The auto-close is cancelled
// before the dialog is closed by hand.
void BuyCreditsProgressiveWinDialog::closeClicked()
{
    if (credits > 0) {
        SlotsPlayer::instance()->credits->add(credits, "progressive win", true, true);
        // A second tap during the slide-out must not pay twice.
        credits = 0;
    }
    cancelAutoClose();
    Dialog::close(this);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "ok", "click", 1);
}

} // namespace casino
