/*
 * Queues a dialog with a finished tournament's data and, once it opens, shows the player that data
 * names, fetched through the player cache that Tournaments shares. The close button and the back
 * button both end in closeClicked, which resets that cache before closing; missing or invalid data
 * closes the dialog from init, without the reset.
 */
#include "features/tournaments/TournamentEndedDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/Tournaments.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(TournamentEndedDialog, DialogBase);

void TournamentEndedDialog::describe(Description<TournamentEndedDialog>& type)
{
    type.field("facebookFriendInfo", &TournamentEndedDialog::facebookFriendInfo)
        .method("closeClicked", &TournamentEndedDialog::closeClicked);
}

void TournamentEndedDialog::showDialog(const Shared<JSON>& data)
{
    ToDoList::addDialog(DIALOG_KEY, Dict::create(D::DATA, data), false);
}

void TournamentEndedDialog::init()
{
    const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    if (!data || !data->isValid()) {
        logWarning("TournamentEndedDialog: No data found.");
        Dialog::close(Ref<DialogBase>(this));
        // Closing does not leave init, and the lines below read from data, which may be null here.
        return;
    }
    // Data without an fbid asks the cache for "-1" in its place.
    facebookFriendInfo->setMember(
        Tournaments::cachedPlayers.getPlayer(data->getString("qid"), data->getString("fbid", "-1"),
            data->getString("first_name"), data->getString("last_name"), data->getLong("credits")));
}

void TournamentEndedDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &TournamentEndedDialog::closeClicked});
}

void TournamentEndedDialog::closeClicked()
{
    Tournaments::cachedPlayers.reset();
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
