#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/mysterygift/ChanceNoticeTimer.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTDJXT.h"

namespace casino {

REGISTER_COMPONENT(IncreaseMysteryGiftChanceMOTD, DialogBase);

void IncreaseMysteryGiftChanceMOTD::describe(Description<IncreaseMysteryGiftChanceMOTD>& type)
{
    type.field("timeLabel", &IncreaseMysteryGiftChanceMOTD::timeLabel)
        .method("clickClose", &IncreaseMysteryGiftChanceMOTD::clickClose);
}

void IncreaseMysteryGiftChanceMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY,
        List<std::string>{IncreaseMysteryGiftChanceMOTDJXT::BACKGROUND_IMAGE_PATH},
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void IncreaseMysteryGiftChanceMOTD::init()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
    if (!isValidPlayer())
        return;
    updateTimer();
    shouldCloseOnExpiration = MysteryGift::isIncreasedMysteryGiftChance();
    MOTDFramework::markMotdSeen(dialogArgs);
}

void IncreaseMysteryGiftChanceMOTD::update()
{
    if (!isValidPlayer())
        return;
    AndroidUtil::checkBackButton(GenericDelegate{this, &IncreaseMysteryGiftChanceMOTD::clickClose});
    updateTimer();
}

void IncreaseMysteryGiftChanceMOTD::updateTimer()
{
    ChanceNoticeTimer::update(*this, timeLabel, MysteryGift::isIncreasedMysteryGiftChance(),
        MysteryGift::increasedMysteryGiftChanceRange, shouldCloseOnExpiration);
}

void IncreaseMysteryGiftChanceMOTD::clickClose()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "okay", "click", 1);
    Dialog::close(this);
}

bool IncreaseMysteryGiftChanceMOTD::isValidPlayer()
{
    if (SlotsPlayer::instance())
        return true;
    setEnabled(false);
    logError("IncreaseMysteryGiftChanceMOTD: SlotsPlayer.instance is null somehow.");
    return false;
}

} // namespace casino
