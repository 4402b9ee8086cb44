/*
 * Shows a notice whose countdown comes from the free charm timer of the current buy credits deal.
 * init picks the time range and records it as seen; update then refreshes the label and closes the
 * dialog when the range is missing or has run out. Expiry, the buttons and the back key can each
 * ask to close, so they all go through closeOnce.
 */
#include "store/charms/CharmWithBuyMOTDDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyCreditsDialog.h"

namespace casino {

REGISTER_COMPONENT(CharmWithBuyMOTDDialog, DialogBase);

void CharmWithBuyMOTDDialog::describe(Description<CharmWithBuyMOTDDialog>& type)
{
    type.field("backgroundRenderer", &CharmWithBuyMOTDDialog::backgroundRenderer)
        .field("timerLabel", &CharmWithBuyMOTDDialog::timerLabel)
        .method("buyNowClicked", &CharmWithBuyMOTDDialog::buyNowClicked)
        .method("closeClicked", &CharmWithBuyMOTDDialog::closeClicked);
}

void CharmWithBuyMOTDDialog::showDialog(const std::string& motdKey, bool isTestMode)
{
    // The test option is kept only in debug mode, so init need not check the mode again.
    Dialog::instance()->showDialogAfterDownloadingTextures("charm_with_buy_motd", BACKGROUND_PATH,
        Dict::create(D::MOTD_KEY, motdKey, D::OPTION, isTestMode && Data::debugMode), false, false);
}

void CharmWithBuyMOTDDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    const Shared<BRAQAction> deal = BRAQAction::findBuyCreditsDialog();
    if (!deal)
        return closeOnce();
    timeRange = deal->freeCharmTimer;
    // Without a running window, test mode makes one that starts now: at time 1000 it ends at 4600.
    // Otherwise a missing or expired range stays as it is, and the next update closes the dialog.
    if ((!timeRange || !timeRange->isActive()) && dialogArgs->getWithDefault(D::OPTION, false))
        timeRange =
            makeShared<GameTimerRange>(GameTimer::currentTime(), GameTimer::currentTime() + TEST_WINDOW_SECONDS);
    // The notice is not shown again for the same window.
    if (timeRange)
        CustomPlayerData::setValue("charm_with_buy_viewed_motd_version", timeRange->endTimestamp);
    MOTDFramework::markMotdSeen(dialogArgs);
}

void CharmWithBuyMOTDDialog::update()
{
    if (!timeRange || !timeRange->isActive())
        return closeOnce();
    SafeSet::labelText(timerLabel, Localize::textUpper("expires_in_{0}", timeRange->timeRemainingFormatted()));
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmWithBuyMOTDDialog::closeClicked});
}

void CharmWithBuyMOTDDialog::closeOnce()
{
    // An expired range keeps failing the test in update, so without this guard a later update
    // would ask for the close again.
    if (isClosing)
        return;
    isClosing = true;
    Dialog::close(Ref<DialogBase>(this));
}

void CharmWithBuyMOTDDialog::buyNowClicked()
{
    BuyCreditsDialog::showDialog("", false);
    closeOnce();
}

void CharmWithBuyMOTDDialog::closeClicked()
{
    closeOnce();
}

} // namespace casino
