/*
 * Runs the storm notice: three downloaded textures, a countdown and two buttons that log and
 * close. The countdown is handled by ChanceNoticeTimer, which is given the window and the running
 * state held by MysteryGift, first from init and then on each update. shouldCloseOnExpiration
 * links the two, as it remembers whether the storm was on when the notice opened.
 */
#include "store/mysterygift/SecretWheelStormMOTD.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/mysterygift/ChanceNoticeTimer.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

REGISTER_COMPONENT(SecretWheelStormMOTD, DialogBase);

void SecretWheelStormMOTD::describe(Description<SecretWheelStormMOTD>& type)
{
    type.field("backgroundRenderer", &SecretWheelStormMOTD::backgroundRenderer)
        .field("logoRenderer", &SecretWheelStormMOTD::logoRenderer)
        .field("logoBannerRenderer", &SecretWheelStormMOTD::logoBannerRenderer)
        .field("timeLabel", &SecretWheelStormMOTD::timeLabel)
        .method("okClicked", &SecretWheelStormMOTD::okClicked)
        .method("closeClicked", &SecretWheelStormMOTD::closeClicked);
}

void SecretWheelStormMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY,
        List<std::string>{BACKGROUND_PATH, LOGO_PATH, LOGO_BANNER_PATH}, Dict::create(D::MOTD_KEY, motdKey), false,
        false);
}

void SecretWheelStormMOTD::init()
{
    // The indices 0, 1 and 2 follow the order of the paths in showDialog; reordering that list
    // would put the textures on the wrong renderers.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(logoRenderer, 1);
    downloadedTextureToRenderer(logoBannerRenderer, 2);
    updateTimer();
    // Taken at opening, so a notice shown before the storm begins does not count as opened during
    // it.
    shouldCloseOnExpiration = MysteryGift::isIncreasedBigSliceChance();
    MOTDFramework::markMotdSeen(dialogArgs);
    count("", "view");
}

void SecretWheelStormMOTD::update()
{
    if (!SlotsPlayer::instance()) {
        // Switching itself off keeps the error from being logged again on every frame.
        setEnabled(false);
        logError("IncreaseBigSliceChanceMOTD: SlotsPlayer.instance is null somehow.");
        return;
    }
    // The back button goes through okClicked, so it is counted as an ok click and not as a close.
    AndroidUtil::checkBackButton(GenericDelegate{this, &SecretWheelStormMOTD::okClicked});
    updateTimer();
}

void SecretWheelStormMOTD::updateTimer()
{
    // The flag is passed by reference, so the timer can change it between calls.
    ChanceNoticeTimer::update(*this, timeLabel, MysteryGift::isIncreasedBigSliceChance(),
        MysteryGift::increasedBigSliceChanceRange, shouldCloseOnExpiration);
}

void SecretWheelStormMOTD::count(const std::string& family, const std::string& genus) const
{
    const std::string theme = StatsManager::getGameTheme();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, theme, theme, family, genus, 1);
}

void SecretWheelStormMOTD::okClicked()
{
    count("ok", "click");
    Dialog::close(this);
}

void SecretWheelStormMOTD::closeClicked()
{
    count("close", "click");
    Dialog::close(this);
}

} // namespace casino
