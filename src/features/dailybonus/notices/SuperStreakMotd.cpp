/*
 * Introduces the super streak with one downloaded picture. The static showDialog passes the
 * message key, and init counts the view, plays a sound and lets showNotice do the rest.
 */
#include "features/dailybonus/notices/SuperStreakMotd.h"

#include "app/GameState.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakMotd, NoticeDialog);

void SuperStreakMotd::describe(Description<SuperStreakMotd>& type)
{
    type.method("okClicked", &SuperStreakMotd::okClicked);
}

void SuperStreakMotd::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, IMAGE_PATH,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), false, false);
}

void SuperStreakMotd::init()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view");
    Audio::play("DBBoosterMOTD");
    showNotice();
}

// Only this button counts a click; the inherited closeClicked, which the back key uses, closes
// without counting.
void SuperStreakMotd::okClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "ok", "click");
    Dialog::close(this);
}

} // namespace casino
