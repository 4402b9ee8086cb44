/*
 * Announces a period of shorter waits for the daily bonus and counts down to its end. The static
 * showDialog picks the pictures by edition, init applies the first one and reports the message
 * seen, and update refreshes the time left. Closing is overridden to add a count.
 */
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"

#include "app/GameState.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTDJXT.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTDMVL.h"
#include "media/audio/Audio.h"
#include "media/edition/SkuResources.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusReducedTimeMOTD, NoticeDialog);

void DailyBonusReducedTimeMOTD::describe(Description<DailyBonusReducedTimeMOTD>& type)
{
    type.field("timerLabel", &DailyBonusReducedTimeMOTD::timerLabel);
}

void DailyBonusReducedTimeMOTD::showDialog(const std::string& motdKey)
{
    // The MVL edition's second picture is the turning one behind the first.
    const List<std::string> textures = SkuResources::currentSku == SkuId::MVL
        ? List<std::string>{DailyBonusReducedTimeMOTDMVL::BACKGROUND_PATH,
              DailyBonusReducedTimeMOTDMVL::BACKGROUND_ANIM_PATH}
        : List<std::string>{DailyBonusReducedTimeMOTDJXT::BACKGROUND_PATH};
    // Index 0 is the background in both lists, which is what showNotice applies by default.
    // Whether the dialog is bound to the lobby is decided here, when it is requested, not when it
    // opens.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, textures,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), false, false);
}

void DailyBonusReducedTimeMOTD::init()
{
    Audio::play("minimenuopen0");
    showNotice();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
}

// Replaces the uncounted close of NoticeDialog. The method is virtual, so the base's back key
// handling lands here too.
void DailyBonusReducedTimeMOTD::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "ok", "click");
    Dialog::close(this);
}

void DailyBonusReducedTimeMOTD::update()
{
    const Shared<GameTimerRange>& range = DailyBonusReducedTimeEvent::timerRange;
    // Without a running event range the label is blanked instead of keeping an old time.
    timerLabel->setText(range ? range->timeRemainingFormatted() : "");
    NoticeDialog::update();
}

} // namespace casino
