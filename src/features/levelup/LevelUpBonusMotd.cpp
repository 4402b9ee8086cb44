/*
 * Runs the part of the bonus announcement that both editions share: choosing the image, the
 * countdown, the counting and the closing. showDialog() downloads the edition's image, and init()
 * puts it on the background. The pattern and multiplier labels are only bound here; the edition
 * classes fill them in their own init() after calling this one.
 */
#include "features/levelup/LevelUpBonusMotd.h"

#include "app/native/AndroidUtil.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpBonusMotdJXT.h"
#include "features/levelup/LevelUpBonusMotdMVL.h"
#include "media/edition/SkuResources.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(LevelUpBonusMotd, DialogBase);

namespace {

void count(const std::string& genus)
{
    StatsManager::Instance()->LogCount(
        DialogBase::TRACK_COUNTER, "level_up_event", "bonus_level_up_coins", "", "", genus, 1);
}

} // namespace

void LevelUpBonusMotd::describe(Description<LevelUpBonusMotd>& type)
{
    type.field("backgroundRenderer", &LevelUpBonusMotd::backgroundRenderer)
        .field("timerLabel", &LevelUpBonusMotd::timerLabel)
        .field("patternLabel", &LevelUpBonusMotd::patternLabel)
        .field("multiplierLabel", &LevelUpBonusMotd::multiplierLabel)
        .method("okClicked", &LevelUpBonusMotd::okClicked);
}

void LevelUpBonusMotd::showDialog(const std::string&)
{
    // MVL has its own image; any other edition gets the JXT one.
    const std::string image =
        SkuResources::currentSku == SkuId::MVL ? LevelUpBonusMotdMVL::IMAGE_PATH : LevelUpBonusMotdJXT::IMAGE_PATH;
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, List<std::string>{image}, nullptr, false, false);
}

void LevelUpBonusMotd::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    count("view");
}

void LevelUpBonusMotd::update()
{
    // The countdown is written anew on each update. It turns blank when LevelUpBonus has no
    // window, as after a reset, and a layout without a timer label is accepted.
    if (timerLabel)
        timerLabel->setText(LevelUpBonus::timeRange ? LevelUpBonus::timeRange->timeRemainingFormatted() : "");
    AndroidUtil::checkBackButton(GenericDelegate{this, &LevelUpBonusMotd::okClicked});
}

void LevelUpBonusMotd::okClicked()
{
    Dialog::close(this);
    // count() touches no member of the dialog, so it can follow the close.
    count("click");
}

} // namespace casino
