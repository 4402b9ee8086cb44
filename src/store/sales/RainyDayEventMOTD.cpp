/*
 * Announces the fund's event with its share, multiplier and remaining time, and leads on to the
 * event's offer. The key given to showDialog travels in the dialog's arguments, which init passes
 * on to mark the announcement as seen. The share and multiplier are written once, while the timer
 * text is rewritten on every update.
 */
#include "store/sales/RainyDayEventMOTD.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayEventBuyDialog.h"

namespace casino {

REGISTER_COMPONENT(RainyDayEventMOTD, DialogBase);

void RainyDayEventMOTD::describe(Description<RainyDayEventMOTD>& type)
{
    type.field("afterPurchaseMultiplierLabel", &RainyDayEventMOTD::afterPurchaseMultiplierLabel)
        .field("percentageMoreLabel", &RainyDayEventMOTD::percentageMoreLabel)
        .field("timerLabel", &RainyDayEventMOTD::timerLabel)
        .field("backgroundRenderer", &RainyDayEventMOTD::backgroundRenderer)
        .method("buyClicked", &RainyDayEventMOTD::buyClicked)
        .method("closeClicked", &RainyDayEventMOTD::closeClicked);
}

void RainyDayEventMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_IMAGE_PATH, Dict::create(D::MOTD_KEY, motdKey), true, false);
}

void RainyDayEventMOTD::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    afterPurchaseMultiplierLabel->setText(
        Localize::textUpper("{0}X", CommonText::formatNumber(RainyDayEvent::afterPurchaseMultiplier)));
    percentageMoreLabel->setText(
        Localize::textUpper("{0}_percent", CommonText::formatNumber(RainyDayEvent::percentageMore)));
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "", "view", 1);
    // Marked on showing, so the announcement counts as seen whether the player buys or closes.
    MOTDFramework::markMotdSeen(dialogArgs);
}

void RainyDayEventMOTD::update()
{
    // The range is null until live data has been read and again after a reset, and this runs on
    // every update.
    if (RainyDayEvent::timerRange)
        timerLabel->setText(RainyDayEvent::timerRange->timeRemainingFormatted());
    AndroidUtil::checkBackButton(GenericDelegate{this, &RainyDayEventMOTD::closeClicked});
}

void RainyDayEventMOTD::buyClicked()
{
    // The announcement closes before the offer is requested, so the offer is not opened on top of
    // it.
    Dialog::close(this);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "buy", "click", 1);
    // Goes directly to the event's offer, without the choice that RainyDayBuyDialog::showDialog
    // makes between the two offers.
    RainyDayEventBuyDialog::showDialog();
}

void RainyDayEventMOTD::closeClicked()
{
    Dialog::close(this);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, PHYLUM, "", "close", "click", 1);
}

} // namespace casino
