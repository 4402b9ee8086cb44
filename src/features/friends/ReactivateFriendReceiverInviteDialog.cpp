/*
 * Presents a returning player with the gift from an inviting friend. showDialog() queues the
 * dialog with the server's event, and init() reads the number of further senders before the shared
 * gift dialog does the rest. That base class calls back into bodyText() for the wording and
 * confirm() for the acceptance.
 */
#include "features/friends/ReactivateFriendReceiverInviteDialog.h"

#include "core/json/JSON.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/ReactivateFriendAction.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ReactivateFriendReceiverInviteDialog, ReactivateFriendGiftDialog);

void ReactivateFriendReceiverInviteDialog::describe(Description<ReactivateFriendReceiverInviteDialog>& type)
{
    type.field("senderInfo", &ReactivateFriendReceiverInviteDialog::senderInfo);
}

void ReactivateFriendReceiverInviteDialog::showDialog(const Shared<JSON>& response)
{
    if (!response) {
        logError("ReactivateFriendReceiverInviteDialog: reponse is null.");
        return;
    }
    ToDoList::addDialog("reactivate_friend_receiver_invite", Dict::create(D::DATA, response), false);
}

void ReactivateFriendReceiverInviteDialog::init()
{
    const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    // Has to be read before the base init(), which calls bodyText() and so depends on this number.
    // Missing data counts as no further senders.
    moreSenders = data ? data->getInt("more_senders") : 0;
    ReactivateFriendGiftDialog::init();
}

std::string ReactivateFriendReceiverInviteDialog::bodyText(const std::string& name) const
{
    // With 0 further senders the text takes the name alone; with 2 it uses the other key and takes
    // the name and "2".
    if (moreSenders == 0)
        return Localize::text("reactivate_friend_receiver_invite_desc_{0}", highlighted(HIGHLIGHT_COLOR, name));
    return Localize::text("reactivate_friend_receiver_invite_desc_{0}_{1}", highlighted(HIGHLIGHT_COLOR, name),
        highlighted(HIGHLIGHT_COLOR, std::to_string(moreSenders)));
}

void ReactivateFriendReceiverInviteDialog::confirm() const
{
    ReactivateFriendAction::confirmAccept(eventID);
}

} // namespace casino
