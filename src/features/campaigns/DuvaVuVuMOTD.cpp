/*
 * Shows an announcement whose key travels through the dialog arguments from showDialog() to
 * init(), where it is marked as seen. The player then either goes to the lobby it advertises or
 * just closes it.
 */
#include "features/campaigns/DuvaVuVuMOTD.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(DuvaVuVuMOTD, DialogBase);

void DuvaVuVuMOTD::describe(Description<DuvaVuVuMOTD>& type)
{
    type.method("playClicked", &DuvaVuVuMOTD::playClicked).method("closeClicked", &DuvaVuVuMOTD::closeClicked);
}

void DuvaVuVuMOTD::showDialog(const std::string& motdKey)
{
    ToDoList::addDialog(DIALOG_KEY, Dict::create(D::MOTD_KEY, motdKey), false);
}

void DuvaVuVuMOTD::init()
{
    // Marked on opening, so the announcement counts as seen whichever button ends it.
    MOTDFramework::markMotdSeen(dialogArgs);
    Audio::play("DialogOpenZIZU");
}

void DuvaVuVuMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DuvaVuVuMOTD::closeClicked});
}

void DuvaVuVuMOTD::playClicked()
{
    // Closes before the action starts, so the dialog isn't left waiting on it.
    Dialog::close(Ref<DialogBase>(this));
    DoSomething::now("voz_lobby", "");
    StatsManager::Instance()->LogCount("dialog", "voz_motd", "", "", "play_now", "click", 1);
}

void DuvaVuVuMOTD::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
