/*
 * Advertises the running sweepstakes and offers a way into the credit store. init fills the fixed
 * texts once from the static members of CreditSweepstakes, while update refreshes the remaining
 * time and watches for the end of the window. The dialog can end in three ways: the buy button,
 * the close handler, which the back button shares, or the window running out.
 */
#include "store/sales/CreditSweepstakesMOTD.h"

#include "app/native/AndroidUtil.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/CreditSweepstakes.h"

namespace casino {

REGISTER_COMPONENT(CreditSweepstakesMOTD, DialogBase);

void CreditSweepstakesMOTD::describe(Description<CreditSweepstakesMOTD>& type)
{
    type.field("backgroundRenderer", &CreditSweepstakesMOTD::backgroundRenderer)
        .field("timerLabel", &CreditSweepstakesMOTD::timerLabel)
        .field("winnerCountLabel", &CreditSweepstakesMOTD::winnerCountLabel)
        .field("descriptionLabel", &CreditSweepstakesMOTD::descriptionLabel)
        .field("legalLabel", &CreditSweepstakesMOTD::legalLabel)
        .method("buyNowClicked", &CreditSweepstakesMOTD::buyNowClicked)
        .method("closeClicked", &CreditSweepstakesMOTD::closeClicked);
}

void CreditSweepstakesMOTD::showDialog(const std::string& motdKey)
{
    // The key travels in the dialog arguments, which init later hands whole to
    // MOTDFramework::markMotdSeen.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::MOTD_KEY, motdKey));
}

void CreditSweepstakesMOTD::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    winnerCountLabel->setText(CommonText::formatNumber(CreditSweepstakes::winnerCount));
    descriptionLabel->setText(
        Localize::text("coinsw_motd_desc_mobile_{0}", CreditsEconomy::convertCredits(CreditSweepstakes::payout, true)));
    legalLabel->setText(CreditSweepstakes::getLegalText());
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void CreditSweepstakesMOTD::update()
{
    // timeRange is read only inside this branch, so the timer text depends on isActive being asked
    // first. The back button is polled here too, and stops being polled once the window has ended.
    if (CreditSweepstakes::isActive()) {
        timerLabel->setText(CreditSweepstakes::timeRange->timeRemainingFormatted());
        AndroidUtil::checkBackButton(GenericDelegate{this, &CreditSweepstakesMOTD::closeClicked});
    } else if (!isClosing) {
        // The window has closed, so there is nothing left to enter.
        isClosing = true;
        // isClosing is set before this call, so later updates that run before the dialog is gone
        // do not request the close again.
        Dialog::close(this);
    }
}

void CreditSweepstakesMOTD::buyNowClicked()
{
    // The dialog closes itself before the store dialog is requested.
    Dialog::close(this);
    BuyCreditsDialog::showDialog("", true);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "buy_page", "click");
}

void CreditSweepstakesMOTD::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "close");
    Dialog::close(this);
}

} // namespace casino
